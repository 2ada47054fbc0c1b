// Turns text into lines of placed glyphs: font fallback, joining, right-to-left order and line breaks.
// Everything is measured in ems, y up, so one result serves every font size and every window.
#pragma once

#include <compare>
#include <memory>

#include "Engine/Graphics/Picture.h"

namespace quintrel {

/// One of the fonts that texts are set in. Fonts live as long as the process.
struct Font;

struct Glyph {
    Font* Face = nullptr;
    unsigned Index = 0;
    /// What it paints, from its pen position. Empty for a space.
    Rect Ink;
};

struct ShapedText {
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapHeight = 0.7f;

    struct PlacedGlyph {
        Glyph Shape;
        /// From the left end of its line's baseline.
        Vec2 Pen{0};
        /// The code point that it stands for. A ligature takes the first of its own.
        int Character = 0;
    };

    struct Line {
        /// Those that paint something, in logical order.
        std::vector<PlacedGlyph> Glyphs;
        float Width = 0;
        /// How far its baseline lies below the first line's.
        float Drop = 0;
        /// How far its ink reaches above its baseline and below it, marks included.
        float InkHeight = 0, InkDepth = 0;
        int FirstCharacter = 0;
    };

    /// Where a code point begins and ends along its line, in reading order.
    struct Span {
        float Leading = 0, Trailing = 0;
    };

    /// Never empty.
    std::vector<Line> Lines;
    std::vector<Span> Characters;
    float Width = 0;
    bool RightToLeft = false;
    bool BreaksWord = false;
    bool MissesGlyphs = false;
};

inline constexpr float kNoWrap = 0;

/// `language` is a tag such as "ja". Results are remembered, across applications too.
std::shared_ptr<const ShapedText> ShapeText(const std::string& text, const std::string& language,
                                            float wrapWidth);

/// How a glyph is painted, in pixels.
struct GlyphStyle {
    float EmSize = 0;
    /// How far the pen stands to the right of a whole pixel.
    float Shift = 0;
    /// Above 0, the glyph is grown by this much on every side, and smeared downwards by `Drop`.
    float Edge = 0;
    float Drop = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A white picture of the glyph, with the pen at `pen` pixels from its top left corner.
Picture PaintGlyph(const Glyph& glyph, const GlyphStyle& style, Vec2i size, Vec2i pen);

}  // namespace quintrel
