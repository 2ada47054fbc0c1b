/*
 * Computes where the tubes and their balls stand, as pure functions without state. Arrange deals
 * the tubes out to rows and lets AddRow stack them downwards from 0, then shifts the whole grid so
 * that its centre is the origin.
 */
#include "Game/BoardLayout.h"

#include <array>

namespace quintrel::BoardLayout {

namespace {

/// The gap between neighbours in a row of two, three, and so on.
constexpr std::array<float, MaxRowTubeCount - 1> HorizontalSpaceArray{275, 170, 91, 64, 32, 12, 12};

/// Adds a row below what the grid holds so far, whose top is at 0.
void AddRow(Grid& grid, std::span<const int> tubeSlots, float tubeWidth) {
    const int count = Count(tubeSlots);
    // A row of two reads the first entry and a row of eight the last. A single tube is clamped to
    // the first, but its span is 0, so the gap has no effect.
    const float gap = HorizontalSpaceArray[std::clamp(count - 2, 0, Count(HorizontalSpaceArray) - 1)];
    const float span = static_cast<float>(count - 1) * (tubeWidth + gap);
    if (!grid.Feet.empty()) grid.Size.y += VerticalSpace;
    grid.Size.y += GetTubeHeight(std::ranges::max(tubeSlots));
    grid.Size.x = std::max(grid.Size.x, span + tubeWidth);
    for (int i = 0; i < count; ++i)
        grid.Feet.emplace_back(static_cast<float>(i) * (tubeWidth + gap) - span / 2, -grid.Size.y);
}

}  // namespace

float GetTubeHeight(int slots) {
    if (slots <= 0) return 0;
    const auto count = static_cast<float>(slots);
    return count * (BallHeight + TopSpace) + TopHeight + (count - 1) * BallSpace;
}

// The lowest ball sits at 76.5 and the next at 76.5 + 125.3 = 201.8.
float GetBallY(int ballsBelow) {
    return static_cast<float>(ballsBelow) * (BallHeight + BallSpace) + FirstBallY;
}

float GetSelectY(int slots) {
    return GetBallY(slots) + SelectBallIncreseY;
}

int GetRowCount(int tubes) {
    return (tubes - 1) / MaxRowTubeCount + 1;
}

float Grid::ScaleToFit(Vec2 room, float minScale) const {
    if (Feet.empty()) return MaxScale;
    // The minimum is applied last, so a grid that is too large for the room at that scale
    // overflows it.
    return std::max(minScale, std::min({room.x / Size.x, room.y / Size.y, MaxScale}));
}

Grid Arrange(std::span<const int> tubeSlots, int rows, float tubeWidth) {
    Grid grid;
    const int tubes = Count(tubeSlots);
    // Stopping at the number of tubes keeps AddRow from getting an empty row, whose maximum is
    // undefined. Seven tubes in two rows become 4 and 3.
    for (int row = 0; row < std::min(rows, tubes); ++row) {
        const int count = tubes / rows + (row < tubes % rows ? 1 : 0);
        AddRow(grid, tubeSlots.subspan(grid.Feet.size(), count), tubeWidth);
    }
    for (Vec2& foot : grid.Feet) foot.y += grid.Size.y / 2;
    return grid;
}

}  // namespace quintrel::BoardLayout
