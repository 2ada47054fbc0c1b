/*
 * Rebuilds a label's mesh as textured quads and keeps them until the next build. Each mesh quad
 * gives back its glyph number and its placement, the atlas supplies a picture for the glyph, and
 * the new quad is laid where the old one was. Quads are grouped into runs by atlas page, which
 * drawing submits in order.
 */
#include "Engine/Ui/GlyphQuads.h"

namespace quintrel {
namespace {

/// Above this em size, in pixels, a whole pixel is fine enough to space letters by.
constexpr float kFineSpacingLimit = 48;

/// From a glyph's ems to where its quad has ended up.
Affine PlacementOf(const Quad& quad, const Rect& ink) {
    // Corner 3 is the rectangle's minimum, corner 2 lies along x from it and corner 0 along y, so
    // dividing by the ink size gives the length of one em on each axis.
    Affine placement{(quad[2].Position - quad[3].Position) / ink.Width(),
                     (quad[0].Position - quad[3].Position) / ink.Height()};
    placement.Origin = quad[3].Position - placement.Direction(ink.Min);
    return placement;
}

bool IsUpright(const Affine& placement, float fontSize) {
    // Turned, skewed or resized quads fail this: at font size 40 the two axes together may be off
    // by less than 0.04.
    const float error =
        glm::length(placement.X - Vec2{fontSize, 0}) + glm::length(placement.Y - Vec2{0, fontSize});
    return error < fontSize / 1000;
}

}  // namespace

Quad GlyphQuads::MeshQuad(const Rect& ink, int glyphNumber, Color32 tint) {
    const Vec2 number(glyphNumber, 0);
    return MakeQuad(ink, {number, number}, tint);
}

bool GlyphQuads::IsBuiltFor(const Style& style) const {
    return mStyle == style && std::ranges::none_of(mRuns, [](const Run& run) { return run.Page.expired(); });
}

void GlyphQuads::Build(std::span<const Quad> mesh, std::span<const Glyph> glyphs, const Style& style) {
    mStyle = style;
    mQuads.clear();
    mRuns.clear();
    // The outlines of the whole label come before any fill, so no letter's outline covers its
    // neighbour's face.
    for (const Layer layer : {Layer::Outline, Layer::Fill}) {
        if (layer == Layer::Outline && style.OutlineWidth <= 0 && style.OutlineDrop == 0) continue;
        for (const Quad& quad : mesh) {
            const int number = static_cast<int>(quad[0].Uv.x);
            const bool visible =
                std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.Tint.a > 0; });
            // Also drops quads marked with kNoGlyph, which is -1.
            if (visible && number >= 0 && number < Count(glyphs)) Add(quad, glyphs[number], layer);
        }
    }
}

void GlyphQuads::Add(const Quad& source, const Glyph& glyph, Layer layer) {
    const Style& style = *mStyle;
    // Caps the painted em size at the atlas limit; a larger label is stretched from the capped
    // picture.
    const float scale = std::min(style.PixelsPerUnit, GlyphAtlas::kMaxEmSize / style.FontSize);
    GlyphStyle paint{.EmSize = style.FontSize * scale};
    if (layer == Layer::Outline) {
        paint.Edge = std::max(style.OutlineWidth, 0.0f) * scale;
        paint.Drop = style.OutlineDrop * scale;
    }

    Affine placement = PlacementOf(source, glyph.Ink);
    if (IsUpright(placement, style.FontSize)) {
        // Its picture lands on whole pixels, and so stays sharp; the fraction is painted into it.
        const float steps = paint.EmSize > kFineSpacingLimit ? 1 : 4;
        // With four steps, 10.3 pixels rounds to 10.25: the origin goes to 10 and the shift is
        // 0.25. Quarter steps limit how many pictures one glyph needs.
        const float x = std::round(placement.Origin.x * scale * steps) / steps;
        paint.Shift = x - std::floor(x);
        placement.Origin = Vec2{std::floor(x), std::round(placement.Origin.y * scale)} / scale;
    }

    const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Find(glyph, paint);
    if (!entry.Page) return;
    Quad& quad = mQuads.emplace_back(MakeQuad(entry.Area, entry.Uv));
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Color edge = style.OutlineColor * kWhite.WithAlpha(source[i].Tint.ToColor().a);
        // The entry's area is in painted pixels; dividing by the em size returns it to ems, which
        // the placement expects.
        quad[i].Position = placement * (quad[i].Position / paint.EmSize);
        quad[i].Tint = layer == Layer::Outline ? Color32::From(edge) : source[i].Tint;
    }
    // The quad is already in the list, so a new run starts at the last index.
    if (mRuns.empty() || mRuns.back().Page.lock() != entry.Page)
        mRuns.push_back({entry.Page, Count(mQuads) - 1});
    ++mRuns.back().QuadCount;
}

void GlyphQuads::Draw(DrawList& list, DrawList::Brush brush) const {
    // The small bias keeps a label that stands on a half pixel from flickering between its neighbours.
    brush.ToScreen.Origin = glm::round(brush.ToScreen.Origin + 0.01f);
    for (const Run& run : mRuns) {
        const TextureRef page = run.Page.lock();
        if (page) list.Add(page, std::span(mQuads).subspan(run.FirstQuad, run.QuadCount), brush);
    }
}

}  // namespace quintrel
