// A screen that draws nothing and says which pages it was asked to get ready, and whether they are:
// for what must wait until a page is up, or must not ask for one too soon.
#pragma once

#include <set>

#include "Engine/Graphics/Display.h"

namespace quintrel {

struct PagesScreen : Display {
    void Present(const DrawList& /*unused*/) override {}
    Picture Capture(const DrawList& /*unused*/) override { return {}; }
    void Prepare(const TextureRef& texture) override { Asked.insert(texture.get()); }
    bool IsPrepared(const TextureRef& /*unused*/) const override { return Ready; }

    std::set<const Texture*> Asked;
    /// Whether every page that is asked about is up.
    bool Ready = true;
};

}  // namespace quintrel
