// A picture that can be drawn. It says how to get its pixels; the display asks when it first needs them.
#pragma once

#include <memory>

#include "Engine/Graphics/Picture.h"

namespace quintrel {

struct Texture {
    /// Coarser mip levels would blend a sprite with its neighbours on the page.
    static constexpr int kCoarsestMip = 3;

    /// A piece of a page, with the place of its top left corner.
    struct Patch {
        Vec2i Corner{0};
        Picture Pixels;
    };

    Vec2i Size{0};
    std::function<Result<Picture>()> Load;

    /// In place of Load, for a page that fills up over time. Patches are only ever added, each on
    /// unused room, so a frame that was drawn before still looks the same. Such a page has no mipmaps.
    std::function<Patch(int index)> LoadPatch;
    int PatchCount = 0;
    /// For a page of shapes that are all white: only how much of each pixel they cover is kept, which
    /// takes a quarter of the memory and draws the same.
    bool CoverageOnly = false;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace quintrel
