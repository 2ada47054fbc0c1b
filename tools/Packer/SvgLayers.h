// Finds the layers of an SVG document and cuts each out as a sprite. docs/rooms.md describes the notation.
#pragma once

#include "Packer/SvgSprite.h"

namespace quintrel {

/// A g element with an id, directly below the svg element or below a layer marked data-parts.
/// Places are in the document's units, with y running down.
struct SvgLayer {
    std::string Id;
    int Line = 0;
    SvgValues Attributes;
    std::vector<SvgLayer> Parts;

    // Known once it has been cut

    /// Around all that it draws.
    Rect Area;
    /// What it turns and grows about: its data-pivot, or else the middle of its area.
    Vec2 Pivot{0};
};

/// Back to front. Refuses an id used twice, and drawing that belongs to no layer.
Result<std::vector<SvgLayer>> FindSvgLayers(const SvgDocument& document);

/// Adds a sprite, named by its id, for the layer or else for each of its parts.
Status CutSvgLayer(const SvgDocument& document, Vec2 units, SvgLayer& layer, std::vector<SvgSprite>& sprites);

}  // namespace quintrel
