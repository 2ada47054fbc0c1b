// A named part of a texture.
#pragma once

#include "Engine/Graphics/Texture.h"

namespace quintrel {

struct SpriteFrame {
    std::string Name;
    TextureRef Page;
    /// Texture coordinates of the lower left (Min) and upper right (Max) corner; v runs down the page.
    Rect Uv;
    /// The native size, in interface units.
    Vec2 Size{0};
    /// The edges that slicing does not stretch, in interface units.
    Insets Border;
};

/// May be null: no picture.
using Sprite = std::shared_ptr<const SpriteFrame>;

}  // namespace quintrel
