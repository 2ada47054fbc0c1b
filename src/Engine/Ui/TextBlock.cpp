#include "Engine/Ui/TextBlock.h"

namespace quintrel {
namespace {

/// Forgives rounding, so that a text fits the very size that it asked for.
constexpr float kSlack = 0.5f;
constexpr float kSmallestFont = 0.01f;

}  // namespace

TextBlock::TextBlock(const std::string& text, const std::string& language, const Style& style)
    : mStyle(style) {
    // A box with room for one line only, at the full size, is a title's: its text shrinks to fit that line
    // before it wraps, rather than be set on two lines that are smaller still.
    const bool oneLine = (ShapedText::kLineHeight + 1) * style.FontSize > style.Area.Height() + kSlack;
    if (style.Wrap && oneLine && Fit(text, language, false)) return;
    Fit(text, language, style.Wrap);
}

bool TextBlock::Fit(const std::string& text, const std::string& language, bool wrap) {
    const auto fitsWhole = [&](float size) {
        Set(text, language, size, wrap);
        return Fits() && !mShaped->BreaksWord && mInkFits;
    };
    if (fitsWhole(mStyle.FontSize)) return true;
    if (mStyle.MinFontSize >= mStyle.FontSize) return false;

    float good = mStyle.MinFontSize, tooLarge = mStyle.FontSize;
    while (tooLarge - good > 1) {
        const float middle = good + std::ceil((tooLarge - good - 1) / 2);
        (fitsWhole(middle) ? good : tooLarge) = middle;
    }
    return fitsWhole(good);
}

void TextBlock::Set(const std::string& text, const std::string& language, float fontSize, bool wrap) {
    mFontSize = std::max(fontSize, kSmallestFont);
    mShaped = ShapeText(text, language, kNoWrap);
    const float room = (mStyle.Area.Width() + kSlack) / mFontSize;
    if (wrap && mStyle.Area.Width() > 0 && mShaped->Width > room) mShaped = ShapeText(text, language, room);

    mShownLines = 1;
    while (!ShowsAllLines() && HasRoomFor(mShaped->Lines[mShownLines])) ++mShownLines;
    PlaceInk();
}

// The lines are placed by their capitals, but what reaches above and below them, such as the dots and tails
// of Arabic, must not run into what lies beside the area. They move as little as keeps their ink inside it,
// and ink taller than the area stands out of it as far on either side.
void TextBlock::PlaceInk() {
    mInkLift = 0;
    const auto& first = mShaped->Lines.front();
    const auto& last = mShaped->Lines[mShownLines - 1];
    const float edge = std::max(mStyle.OutlineWidth, 0.0f);
    const float top =
        LineOrigin(0).y + first.InkHeight * mFontSize + edge + std::max(-mStyle.OutlineDrop, 0.0f);
    const float bottom =
        LineOrigin(mShownLines - 1).y - last.InkDepth * mFontSize - edge - std::max(mStyle.OutlineDrop, 0.0f);
    const float overTop = top - mStyle.Area.Max.y, underBottom = mStyle.Area.Min.y - bottom;
    mInkFits = overTop + underBottom <= kSlack;
    mInkLift = mInkFits ? std::clamp(0.0f, underBottom, std::max(underBottom, -overTop))
                        : (underBottom - overTop) / 2;
}

// A line needs one em, not its whole pitch: the rest is the air between lines.
bool TextBlock::HasRoomFor(const ShapedText::Line& line) const {
    return (line.Drop + 1) * mFontSize <= mStyle.Area.Height() + kSlack;
}

bool TextBlock::Fits() const {
    if (mShaped->Characters.empty()) return true;
    return HasRoomFor(mShaped->Lines.back()) &&
           mShaped->Width * mFontSize <= mStyle.Area.Width() + 2 * kSlack;
}

// The eye centres text by its capitals, so the block has equal air above them and below the last baseline.
Vec2 TextBlock::LineOrigin(int line) const {
    const auto& lines = mShaped->Lines;
    const float inked = ShapedText::kCapHeight + lines[mShownLines - 1].Drop;
    const float spare = mStyle.Area.Height() / mFontSize - inked;
    const float air = std::min(ShapedText::kLineHeight - ShapedText::kCapHeight, spare) / 2;
    const float above = air + (spare - 2 * air) * (1 - mStyle.Alignment.y);
    const float across = mShaped->RightToLeft ? 1 - mStyle.Alignment.x : mStyle.Alignment.x;
    return {mStyle.Area.Min.x + (mStyle.Area.Width() - lines[line].Width * mFontSize) * across,
            mStyle.Area.Max.y - (above + ShapedText::kCapHeight + lines[line].Drop) * mFontSize + mInkLift};
}

Vec2 TextBlock::CaretAt(int character) const {
    character = std::clamp(character, 0, Count(mShaped->Characters));
    int line = mShownLines - 1;
    while (mShaped->Lines[line].FirstCharacter > character) --line;

    float x = 0;
    if (character > mShaped->Lines[line].FirstCharacter) {
        x = mShaped->Characters[character - 1].Trailing;
    } else if (character < Count(mShaped->Characters)) {
        x = mShaped->Characters[character].Leading;
    }
    return LineOrigin(line) + Vec2{x * mFontSize, 0};
}

Vec2 TextBlock::Measure(const std::string& text, const std::string& language, const Style& style) {
    Style full = style;
    full.MinFontSize = style.FontSize;
    const float drop = TextBlock(text, language, full).Shaped().Lines.back().Drop;
    return Vec2{ShapeText(text, language, kNoWrap)->Width, drop + ShapedText::kLineHeight} * style.FontSize;
}

}  // namespace quintrel
