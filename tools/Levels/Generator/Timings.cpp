#include "Levels/Generator/Timings.h"

namespace quintrel {
namespace {

constexpr int kSecondsToLookAround = 5;
constexpr int kSecondsPerMove = 2;
/// Thinking and undoing, on a level where careless play always gets stuck.
constexpr int kTrickySecondsPerMove = 4;

/// Percentages of the usual time: under `Min` a player is ready for more, over `Max` they struggle.
struct Band {
    int Min, Max;
};
/// For difficulty levels 1 to 3. The higher the level, the more is expected.
constexpr Band kBands[] = {{80, 300}, {60, 220}, {45, 160}};

int UsualSeconds(const Rating& rating) {
    return kSecondsToLookAround + rating.Moves * kSecondsPerMove +
           rating.Moves * kTrickySecondsPerMove * rating.StuckPercent / 100;
}

}  // namespace

std::string TimingTable(std::span<const Rating> ratings) {
    std::string table = "*,ID,Min1,Max1,Min2,Max2,Min3,Max3\n";
    int level = 0;
    for (const Rating& rating : ratings) {
        const int usual = UsualSeconds(rating);
        table += fmt::format("*,{}", ++level);
        for (const Band band : kBands)
            table += fmt::format(",{},{}", usual * band.Min / 100, usual * band.Max / 100);
        table += '\n';
    }
    return table;
}

}  // namespace quintrel
