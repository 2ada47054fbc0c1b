// The last step of drawing a label: its mesh, as the effects left it, becomes quads on atlas pages.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Text/GlyphAtlas.h"

namespace quintrel {

class GlyphQuads {
public:
    struct Style {
        float FontSize = 0;
        float PixelsPerUnit = 0;
        float OutlineWidth = 0;
        float OutlineDrop = 0;
        Color OutlineColor;

        bool operator==(const Style&) const = default;
    };

    /// A mesh quad covers its glyph's ink. It knows no page yet: in place of texture coordinates it
    /// carries the glyph's number, which follows it through whatever an effect copies or reorders.
    static Quad MeshQuad(const Rect& ink, int glyphNumber, Color32 tint);
    static constexpr int kNoGlyph = -1;

    /// False after Clear, for another style, and when the atlas has let one of the pages go.
    bool IsBuiltFor(const Style& style) const;
    void Build(std::span<const Quad> mesh, std::span<const Glyph> glyphs, const Style& style);
    void Clear() { mStyle.reset(); }
    void Draw(DrawList& list, DrawList::Brush brush) const;

private:
    struct Run {
        std::weak_ptr<const Texture> Page;
        int FirstQuad = 0;
        int QuadCount = 0;
    };

    enum class Layer { Outline, Fill };

    void Add(const Quad& source, const Glyph& glyph, Layer layer);

    std::optional<Style> mStyle;
    std::vector<Quad> mQuads;
    std::vector<Run> mRuns;
};

}  // namespace quintrel
