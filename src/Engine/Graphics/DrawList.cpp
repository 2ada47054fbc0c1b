/*
 * Gathers a frame by moving each run of quads to screen space, tinting it and recording one item
 * for it. Items refer to their quads by index into one shared array, so both are emptied together.
 */
#include "Engine/Graphics/DrawList.h"

namespace quintrel {

Quad MakeQuad(const Rect& area, const Rect& uv, Color32 tint) {
    return {{{{area.Min.x, area.Max.y}, {uv.Min.x, uv.Max.y}, tint},
             {area.Max, uv.Max, tint},
             {{area.Max.x, area.Min.y}, {uv.Max.x, uv.Min.y}, tint},
             {area.Min, uv.Min, tint}}};
}

void DrawList::Reset(Vec2i screenSize) {
    mScreenSize = screenSize;
    Clear(kBlack);
}

void DrawList::Clear(Color background) {
    mBackground = background;
    mItems.clear();
    mQuads.clear();
}

void DrawList::Add(const TextureRef& page, std::span<const Quad> quads, const Brush& brush) {
    if (quads.empty() || brush.Tint.a <= 0) return;
    const int first = Count(mQuads);
    const bool tinted = brush.Tint != kWhite;
    // Starting from a real corner keeps the origin out of the bounds.
    const Vec2 corner = brush.ToScreen * quads[0][0].Position;
    Rect bounds{corner, corner};
    for (Quad quad : quads) {
        for (Vertex& vertex : quad) {
            vertex.Position = brush.ToScreen * vertex.Position;
            if (tinted) vertex.Tint = Color32::From(vertex.Tint.ToColor() * brush.Tint);
            bounds = bounds.Union({vertex.Position, vertex.Position});
        }
        mQuads.push_back(quad);
    }
    bounds = bounds.Intersection(brush.Clip);
    if (bounds.Empty()) {
        // Takes back the quads just appended, so that none stays without an item. A run partly
        // inside the clip keeps its quads whole; only its bounds are cut.
        mQuads.resize(first);
    } else {
        mItems.push_back(
            {page, brush.Look, brush.Clip, bounds, first, Count(quads), brush.Fleeting, brush.Shade});
    }
}

}  // namespace quintrel
