/*
 * Checks how equal tubes are split into rows and placed, and how the resulting grid is scaled to
 * an area.
 */
#include <gmock/gmock.h>

#include <map>

#include "Game/BoardLayout.h"

namespace quintrel::BoardLayout {
namespace {

Grid GridOf(int tubes) {
    return Arrange(std::vector<int>(tubes, 4), GetRowCount(tubes), 128);
}

TEST(BoardLayout, TubesFillTheFewestRowsEvenly) {
    const std::map<int, std::vector<int>> cases{
        {1, {1}}, {8, {8}}, {9, {5, 4}}, {16, {8, 8}}, {17, {6, 6, 5}}};
    for (const auto& [tubes, expected] : cases) {
        // The exact y is the key, so feet of one row must share it; descending order counts the
        // upper row first, giving 5, then 4 for nine tubes.
        std::map<float, int, std::greater<>> rows;
        for (const Vec2 foot : GridOf(tubes).Feet) ++rows[foot.y];
        std::vector<int> counts;
        for (const auto& row : rows) counts.push_back(row.second);
        EXPECT_EQ(counts, expected);
    }
}

TEST(BoardLayout, RowsAreCentredAndScaledToTheTighterSide) {
    const Grid grid = GridOf(9);
    EXPECT_NEAR(grid.Feet[0].y, 84, 0.01);
    EXPECT_NEAR(grid.Feet[5].y, -659.26, 0.01);
    // Foot 5 opens the second row, whose four tubes stand 219 apart around x = 0.
    EXPECT_FLOAT_EQ(grid.Feet[5].x, -328.5f);
    EXPECT_FLOAT_EQ(grid.Feet[7].x, 109.5f);

    EXPECT_FLOAT_EQ(grid.ScaleToFit({1060, 1110}, 0), 1110 / 1318.52f);
    // Width decides here, 448 / 896, as height would allow 0.84; below, the minimum of 0.56
    // overrides that 0.5.
    EXPECT_FLOAT_EQ(grid.ScaleToFit({448, 1110}, 0), 0.5f);
    EXPECT_FLOAT_EQ(grid.ScaleToFit({448, 1110}, 0.56f), 0.56f);
    EXPECT_FLOAT_EQ(grid.ScaleToFit({2000, 2000}, 0), 1);
}

}  // namespace
}  // namespace quintrel::BoardLayout
