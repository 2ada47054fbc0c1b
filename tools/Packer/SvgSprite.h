// Draws SVG sources into pixels, and reads the sprite settings on their svg element.
#pragma once

#include "Packer/Bitmap.h"
#include "Packer/SvgTemplate.h"

namespace quintrel {

struct SvgSprite {
    std::string Name;
    Path Source;
    Vec2 Size;      ///< In interface units.
    Insets Border;  ///< The edges that slicing does not stretch, in interface units.
    Bitmap Pixels;
};

Result<SvgSprite> DrawSvg(const SvgDocument& document);

/// Expands and draws every source. The sprites come in order of name, and no two may share one.
Result<std::vector<SvgSprite>> DrawSvgFiles(const std::vector<Path>& sources, std::set<Path>& alsoRead);

}  // namespace quintrel
