// A picture that can be drawn. It says how to get its pixels; the display asks when it first needs them.
#pragma once

#include <memory>

#include "Engine/Graphics/Picture.h"

namespace quintrel {

struct Texture {
    Vec2i Size{0};
    std::function<Result<Picture>()> Load;
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace quintrel
