/*
 * Builds one SVG document as a string: a legend across the top, then a grid with a row of charts
 * for each entry of kRows and a column for each entry of kColumns. Each chart draws in its own
 * coordinates, with the plot area's top left corner at the origin, and a surrounding group moves
 * it into its cell. Positions are whole pixels, rounded by integer division.
 */
#include "Levels/Generator/Plot.h"

#include "Engine/Core/Types.h"
#include "Levels/Generator/Design.h"

namespace quintrel {
namespace {

struct Row {
    // Set has to be a key of the ratings given to DifficultyPlot, whose lookup with at() throws
    // when the key is missing.
    std::string_view Set, Title;
    int Levels, Tick;
    /// How many levels the line averages.
    int Window;
};

constexpr Row kRows[] = {
    {"lv", "Normal, the first 150", 150, 25, 10},
    {"lv", "Normal, all", 2400, 400, 60},
    {"lvB", "Normal, variant B", 500, 100, 30},
    {"sp", "Special", 2400, 400, 70},
    {"kl", "Daily, the first four months", 4 * kDailyBlock, kDailyBlock, 3},
};

struct Column {
    std::string_view Title;
    int Rating::*Value;
    // The value at the top of the axis. Nothing clamps a larger one: 66 moves against a top of 60
    // gives y = 140 - 154 = -14, above the plot area.
    int Top;
};

constexpr Column kColumns[] = {{"moves to win", &Rating::Moves, 60},
                               {"careless games stuck, %", &Rating::StuckPercent, 100}};

constexpr int kCellWidth = 520, kCellHeight = 200, kLegendHeight = 36;
constexpr int kLeft = 44, kTop = 28, kWidth = 452, kHeight = 140, kGridLines = 4;
constexpr std::string_view kPlainInk = "#2467F0", kHiddenInk = "#FF8A1C", kLineInk = "#2B1B57";

std::string Text(int x, int y, std::string_view anchor, std::string_view text,
                 std::string_view ink = kLineInk) {
    // The text goes in unescaped, so it must not hold characters such as '<' or '&'.
    return fmt::format("<text x='{}' y='{}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor, ink, text);
}

std::string Path(std::string_view steps, std::string_view ink, double width, double opacity = 1) {
    return fmt::format("<path d='{}' stroke='{}' stroke-width='{}' opacity='{}'/>\n", steps, ink, width,
                       opacity);
}

class Chart {
public:
    Chart(const Row& row, const Column& column, std::span<const Rating> ratings)
        : mRow(row), mColumn(column), mRatings(ratings.first(std::min(row.Levels, Count(ratings)))) {}

    std::string Draw() const {
        // SVG paints later elements over earlier ones, so the grid lies beneath the dots and the
        // average on top.
        return Text(0, -10, "start", fmt::format("{}: {}", mRow.Title, mColumn.Title)) + Axes() +
               Dots(false) + Dots(true) + Average();
    }

private:
    int X(int level) const { return level * kWidth / mRow.Levels; }
    int Y(int value) const { return kHeight - value * kHeight / mColumn.Top; }

    std::string Axes() const {
        std::string svg;
        // A top of 60 gives lines at 0, 15, 30, 45 and 60. A top below kGridLines would make the
        // step zero, and the loop would not end.
        for (int value = 0; value <= mColumn.Top; value += mColumn.Top / kGridLines)
            svg += Path(fmt::format("M0 {}h{}", Y(value), kWidth), "#DDD", 1) +
                   Text(-6, Y(value) + 4, "end", std::to_string(value));
        for (int level = mRow.Tick; level <= mRow.Levels; level += mRow.Tick)
            svg += Text(X(level), kHeight + 16, "middle", std::to_string(level));
        return svg;
    }

    std::string Dots(bool hidden) const {
        std::string steps;
        for (int index = 0; index < Count(mRatings); ++index)
            if (const Rating& rating = mRatings[index]; rating.Hidden == hidden)
                steps += fmt::format("M{} {}h.1", X(index + 1), Y(rating.*mColumn.Value));
        const bool crowded = mRow.Levels > kWidth;
        return Path(steps, hidden ? kHiddenInk : kPlainInk, crowded ? 2.5 : 4, crowded ? 0.6 : 1);
    }

    std::string Average() const {
        std::string steps;
        // Windows overlap: one of 10 levels advances by 2. For a window of 3 the division gives 0,
        // and the max keeps the loop moving.
        for (int first = 0; first + mRow.Window <= Count(mRatings); first += std::max(1, mRow.Window / 5)) {
            int sum = 0;
            for (const Rating& rating : mRatings.subspan(first, mRow.Window)) sum += rating.*mColumn.Value;
            // The point sits at the middle of its window: the first window of 10 covers levels 1
            // to 10 and is drawn at level 6.
            steps += fmt::format("{}{} {}", first == 0 ? 'M' : 'L', X(first + mRow.Window / 2 + 1),
                                 Y(sum / mRow.Window));
        }
        return Path(steps, kLineInk, 1.5);
    }

    Row mRow;
    Column mColumn;
    std::span<const Rating> mRatings;
};

}  // namespace

std::string DifficultyPlot(const SetRatings& ratings) {
    std::string svg = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' "
        "font-size='13' "
        "fill='none' stroke-linecap='round'>\n<rect width='100%' height='100%' fill='white'/>\n",
        kCellWidth * Count(kColumns), kLegendHeight + kCellHeight * Count(kRows));
    svg += Text(kLeft, 22, "start", "● plain level", kPlainInk) +
           Text(kLeft + 120, 22, "start", "● hidden level", kHiddenInk) +
           Text(kLeft + 250, 22, "start", "— running average, against level number");
    for (int row = 0; row < Count(kRows); ++row)
        for (int column = 0; column < Count(kColumns); ++column)
            svg += fmt::format("<g transform='translate({} {})'>\n{}</g>\n", column * kCellWidth + kLeft,
                               kLegendHeight + row * kCellHeight + kTop,
                               Chart(kRows[row], kColumns[column], ratings.at(kRows[row].Set)).Draw());
    return svg + "</svg>\n";
}

}  // namespace quintrel
