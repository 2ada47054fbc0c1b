// Draws SVG sources into pixels, and reads the sprite settings on their svg element.
#pragma once

#include <sstream>

#include "Packer/Bitmap.h"
#include "Packer/SvgTemplate.h"

namespace quintrel {

struct SvgSprite {
    std::string Name;
    Path Source;
    Vec2 Size;      ///< In interface units.
    Insets Border;  ///< The edges that slicing does not stretch, in interface units.
    Bitmap Pixels;
    /// How many times its size the game draws it. Its texels to a unit count that many times fewer, so art
    /// drawn finer for a screen that scales it up leaves its page's scale as it was.
    double Drawn = 1;
};

/// Whether the text is exactly as many numbers as there are targets.
template <class... Floats>
bool ReadNumbers(const std::string& text, Floats&... targets) {
    std::istringstream in(text);
    std::string rest;
    return (in >> ... >> targets) && !(in >> rest);
}

/// Draws an area of a document that measures `units` into `size` pixels; y runs down, as in SVG. With
/// `layers`, only the elements that have those ids are drawn.
Result<Bitmap> Rasterise(const SvgDocument& document, Vec2 units, const Rect& area, Vec2i size,
                         const std::vector<std::string>& layers = {});

Result<SvgSprite> DrawSvg(const SvgDocument& document);

/// Expands and draws every source. The sprites come in order of name, and no two may share one.
Result<std::vector<SvgSprite>> DrawSvgFiles(const std::vector<Path>& sources, std::set<Path>& alsoRead);

}  // namespace quintrel
