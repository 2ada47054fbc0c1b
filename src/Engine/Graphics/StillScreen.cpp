#include "Engine/Graphics/StillScreen.h"

namespace quintrel {
namespace {

std::span<const Quad> QuadsOf(const DrawList& frame, const DrawList::Item& item) {
    return std::span(frame.Quads()).subspan(item.FirstQuad, item.QuadCount);
}

/// Alike wherever their quads lie in their frames.
bool Alike(const DrawList& frame, const DrawList::Item& item, const DrawList& other,
           const DrawList::Item& another) {
    return item.Page == another.Page && item.Look == another.Look && item.Clip == another.Clip &&
           item.Bounds == another.Bounds && item.Fleeting == another.Fleeting &&
           item.Shade == another.Shade && std::ranges::equal(QuadsOf(frame, item), QuadsOf(other, another));
}

/// How many items the two frames show alike from their first shown items on.
int CommonItems(const DrawList& frame, int first, const DrawList& other, int otherFirst) {
    if (frame.ScreenSize() != other.ScreenSize() || frame.Background() != other.Background()) return 0;
    const auto items = std::span(frame.Items()).subspan(first);
    const auto others = std::span(other.Items()).subspan(otherFirst);
    const std::size_t most = std::min(items.size(), others.size());
    std::size_t same = 0;
    while (same < most && Alike(frame, items[same], other, others[same])) ++same;
    return static_cast<int>(same);
}

}  // namespace

StillScreen::Plan StillScreen::Next(const DrawList& frame, int firstShown, Vec2i targetSize,
                                    const SettledTest& settled) {
    const auto items = std::span(frame.Items()).subspan(firstShown);
    const int common = targetSize == mLastTarget ? CommonItems(frame, firstShown, mLast, mLastFirstShown) : 0;
    mLast = frame;
    mLastFirstShown = firstShown;
    mLastTarget = targetSize;
    // What the texture shows is good only as long as it has stood still in every frame since.
    if (mHeld > common) mHeld = 0;
    if (std::ranges::none_of(items, &DrawList::Item::Shade)) return {Step::None};

    // The topmost shade with nothing changed beneath it, for a dialog may stand over another that moves.
    int beneath = common;
    while (beneath > 0 && !items[beneath - 1].Shade) --beneath;
    if (beneath == 0) return {Step::DrawAll};
    if (beneath == mHeld) return {Step::Reuse, firstShown + beneath};
    if (!settled(items.first(beneath))) return {Step::DrawAll};
    mHeld = beneath;
    return {Step::Capture, firstShown + beneath};
}

}  // namespace quintrel
