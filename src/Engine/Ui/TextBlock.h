// A text fitted into a rectangle: its size, the lines that there is room for, and where each stands.
#pragma once

#include "Engine/Graphics/Text/Typesetter.h"

namespace quintrel {

class TextBlock {
public:
    struct Style {
        Rect Area;
        Vec2 Alignment{0};
        float FontSize = 0;
        /// Below `FontSize` when the text may shrink to fit.
        float MinFontSize = 0;
        bool Wrap = false;
        /// The edge that the glyphs are drawn with: grown by this much on every side, and smeared lower.
        float OutlineWidth = 0, OutlineDrop = 0;

        bool operator==(const Style&) const = default;
    };

    TextBlock(const std::string& text, const std::string& language, const Style& style);

    const ShapedText& Shaped() const { return *mShaped; }
    float FontSize() const { return mFontSize; }
    /// The first line is always among them.
    int ShownLines() const { return mShownLines; }
    bool ShowsAllLines() const { return mShownLines == Count(mShaped->Lines); }
    bool Fits() const;
    /// The left end of a line's baseline.
    Vec2 LineOrigin(int line) const;
    /// The point on the baseline before a code point, or after the last one.
    Vec2 CaretAt(int character) const;

    /// Its width on one line and its height at the area's width, at the full font size.
    static Vec2 Measure(const std::string& text, const std::string& language, const Style& style);

private:
    /// Sets the text at the largest size, down to the least, that fits it whole, or at the least; answers
    /// whether it fits whole.
    bool Fit(const std::string& text, const std::string& language, bool wrap);
    void Set(const std::string& text, const std::string& language, float fontSize, bool wrap);
    bool HasRoomFor(const ShapedText::Line& line) const;
    /// Sets mInkLift and mInkFits for the lines shown.
    void PlaceInk();

    Style mStyle;
    std::shared_ptr<const ShapedText> mShaped;
    float mFontSize = 0;
    int mShownLines = 0;
    /// How far the lines stand above where their capitals alone would put them.
    float mInkLift = 0;
    /// Whether the area is tall enough for the ink of the lines shown. Text that may shrink shrinks until it
    /// is.
    bool mInkFits = true;
};

}  // namespace quintrel
