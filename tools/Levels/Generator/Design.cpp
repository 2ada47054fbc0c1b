#include "Levels/Generator/Design.h"

#include <algorithm>
#include <span>

#include "Levels/Generator/Dice.h"

namespace quintrel {
namespace {

// Whole numbers throughout: rounding must not differ between machines.

struct Point {
    int Level, Value;
};

// The tutorial: one move from tube 0 to tube 1; then a level where the first ball picked up has one
// tube that takes it and one that does not.
constexpr std::string_view kTutorial[] = {"...B .BBB", "RBBR BRRB ...."};

// What the hardest levels around a number are like.
constexpr Point kNormalColors[] = {{3, 3},  {5, 4},   {9, 5},    {14, 6},   {20, 7},  {40, 8},
                                   {60, 9}, {90, 10}, {150, 12}, {400, 13}, {800, 14}};
constexpr Point kNormalStuck[] = {{5, 0}, {10, 10}, {20, 25}, {60, 55}, {150, 75}, {600, 88}, {2000, 94}};
constexpr Point kSpecialGrowth[] = {{1, 0}, {6, 35}, {30, 70}, {150, 100}};
constexpr Point kSpecialStuck[] = {{1, 5}, {10, 35}, {50, 65}, {400, 85}};
constexpr Point kDailyColors[] = {{1, 5}, {31, 11}, {kDailyBlock, 12}};
constexpr Point kDailyStuck[] = {{1, 10}, {kDailyBlock, 85}};
constexpr Point kDailyKeyLocks[] = {{1, 1}, {29, 5}};

/// How near to the hardest a level is, in percent, by its last digit: a climb to every fifth level,
/// and then a breather.
constexpr int kRhythm[] = {100, 15, 40, 60, 50, 85, 20, 55, 45, 70};
constexpr int kRhythmJitter = 10;
/// The share of the colours that a level at the very bottom of the rhythm would keep.
constexpr int kBreatherColorPercent = 60;

/// The taller the tubes, the fewer fit on screen: with the extra tube, these keep the board above half size.
struct TallTubes {
    int Capacity, MostColors;
};
constexpr TallTubes kSpecialShapes[] = {{5, 11}, {6, 8}, {5, 11}, {7, 6}, {6, 8}, {8, 5}, {6, 8}};

constexpr int kFewestColors = 3;
constexpr int kMostHiddenColors = 12;
constexpr int kMostHiddenStuck = 45;
constexpr int kColorsForThirdEmptyTube = 9;
constexpr int kGentleStuckPercent = 65;

int Share(int value, int percent) {
    return (value * percent + 50) / 100;
}

int Between(int from, int to, int percent) {
    return from + Share(to - from, percent);
}

/// Straight lines between the points of a rising curve, and level beyond its ends.
int ValueAt(std::span<const Point> curve, int level) {
    const auto after = std::ranges::lower_bound(curve, level, {}, &Point::Level);
    if (after == curve.begin()) return curve.front().Value;
    if (after == curve.end()) return curve.back().Value;
    const Point before = after[-1];
    return Between(before.Value, after->Value, 100 * (level - before.Level) / (after->Level - before.Level));
}

int Intensity(int level) {
    const int beat = kRhythm[level % std::size(kRhythm)];
    return beat == 100 ? beat : beat - kRhythmJitter + Dice(level).Below(2 * kRhythmJitter + 1);
}

Design InRhythm(int level, int mostColors, int mostStuck) {
    const int intensity = Intensity(level);
    const int colors = Share(mostColors, Between(kBreatherColorPercent, 100, intensity));
    return {.Colors = std::max(colors, kFewestColors), .StuckPercent = Share(mostStuck, intensity)};
}

}  // namespace

Design NormalDesign(int level) {
    if (level <= std::ssize(kTutorial)) return {.Fixed = kTutorial[level - 1]};
    Design design = InRhythm(level, ValueAt(kNormalColors, level), ValueAt(kNormalStuck, level));
    if (IsHiddenLevel(level)) {
        // Nobody can plan around balls that they cannot see, so these levels leave room for guesses.
        design.Hidden = true;
        design.Colors = std::min(design.Colors, kMostHiddenColors);
        design.StuckPercent = Share(design.StuckPercent, kMostHiddenStuck);
        if (design.Colors >= kColorsForThirdEmptyTube) ++design.EmptyTubes;
    }
    return design;
}

Design GentleDesign(int level) {
    Design design = NormalDesign(level);
    design.StuckPercent = Share(design.StuckPercent, kGentleStuckPercent);
    return design;
}

Design SpecialDesign(int level) {
    const TallTubes shape = kSpecialShapes[(level - 1) % std::size(kSpecialShapes)];
    const int mostColors = Between(kFewestColors + 1, shape.MostColors, ValueAt(kSpecialGrowth, level));
    Design design = InRhythm(level, mostColors, ValueAt(kSpecialStuck, level));
    design.Capacity = shape.Capacity;
    return design;
}

Design DailyDesign(int level) {
    const int day = (level - 1) % kDailyBlock + 1;
    Design design{.Colors = ValueAt(kDailyColors, day),
                  .KeyLocks = ValueAt(kDailyKeyLocks, day),
                  .Hidden = level % 3 == 0,
                  .StuckPercent = ValueAt(kDailyStuck, day)};
    if (design.Hidden) design.StuckPercent = Share(design.StuckPercent, kGentleStuckPercent);
    if (design.Colors >= kColorsForThirdEmptyTube) ++design.EmptyTubes;
    return design;
}

}  // namespace quintrel
