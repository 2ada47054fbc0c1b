#include "Levels/Generator/Generator.h"

#include <climits>
#include <unordered_set>

#include "Engine/Core/Types.h"
#include "Levels/Generator/Deal.h"
#include "Levels/Generator/Fingerprint.h"
#include "Levels/Generator/Parallel.h"
#include "Levels/Generator/Rating.h"
#include "Levels/Solver.h"

namespace quintrel {
namespace {

constexpr int kCandidates = 500;
/// A few games weed out most candidates; those within reach of the aim get a proper measurement.
constexpr int kScreeningGames = 12;
constexpr int kScreeningMiss = 25;
constexpr int kMeasuringGames = 100;
constexpr int kAcceptedMiss = 4;
/// A level that takes the solver longer than this is a needle in a haystack for a player.
constexpr int kSearchLimit = 2000;
/// More clumps than one for this many balls, and a level looks half solved.
constexpr int kBallsPerClump = 5;
/// Clumps are a last resort: one more is allowed each time this many deals have come out too hard.
constexpr int kHardDealsPerClump = 25;

bool SolvesReadily(Puzzle puzzle, const LevelSet& set) {
    if (!Solve(Board(puzzle), kSearchLimit)) return false;
    puzzle.Hidden = !puzzle.Hidden;
    return !set.HiddenByNumber || Solve(Board(puzzle), kSearchLimit);
}

bool Lock(Puzzle& puzzle, int pairs, Dice& dice) {
    const auto solution = Solve(Board(puzzle), kSearchLimit);
    if (!solution || !AddKeyLocks(puzzle, pairs, *solution, dice)) return false;
    // The solver starts at the last tubes, which would leave the locks on the first ones every day.
    ShuffleTubes(puzzle, dice);
    return true;
}

/// By how many percentage points the candidate is harder than its design.
int Excess(const Puzzle& puzzle, const Design& design, Dice& dice) {
    const Board board(puzzle);
    const int rough = StuckPercent(board, kScreeningGames, dice) - design.StuckPercent;
    if (std::abs(rough) > kScreeningMiss) return rough;
    return StuckPercent(board, kMeasuringGames, dice) - design.StuckPercent;
}

Puzzle BestCandidate(const Design& design, const LevelSet& set, Dice& dice) {
    const std::vector<int> colors = ChooseColors(design.Colors, dice);
    const int mostClumps = design.Colors * design.Capacity / kBallsPerClump;
    Puzzle best;
    int bestMiss = INT_MAX;
    int hardDeals = 0;
    for (int tried = 0; bestMiss > kAcceptedMiss && (tried < kCandidates || best.Tubes.empty());) {
        Puzzle puzzle = Deal(design, colors, std::min(hardDeals / kHardDealsPerClump, mostClumps), dice);
        if (design.KeyLocks > 0 && !Lock(puzzle, design.KeyLocks, dice)) continue;
        ++tried;
        const int excess = Excess(puzzle, design, dice);
        hardDeals = std::max(0, hardDeals + (excess > 0 ? 1 : -1));
        if (std::abs(excess) >= bestMiss || !SolvesReadily(puzzle, set)) continue;
        best = std::move(puzzle);
        bestMiss = std::abs(excess);
    }
    return best;
}

Puzzle MakeLevel(const LevelSet& set, int level, std::uint64_t seed, int attempt) {
    const Design design = set.DesignOf(level);
    if (!design.Fixed.empty()) return *Puzzle::Parse(design.Fixed);
    for (const char letter : set.Name) seed = Scramble(seed + letter);
    Dice dice(Scramble(seed + level) + attempt);
    Puzzle puzzle = BestCandidate(design, set, dice);
    if (set.HiddenByNumber) puzzle.Hidden = false;
    return puzzle;
}

}  // namespace

std::vector<Puzzle> GenerateSet(const LevelSet& set, std::uint64_t seed) {
    std::vector<Puzzle> levels(set.Levels);
    ForEachInParallel(set.Levels, [&](int index) { levels[index] = MakeLevel(set, index + 1, seed, 0); });

    // Repeats are replaced in level order, so that the threads' timing plays no part.
    std::unordered_set<std::uint64_t> prints;
    for (int index = 0; index < set.Levels; ++index)
        for (int attempt = 1; !prints.insert(Fingerprint(levels[index])).second; ++attempt)
            levels[index] = MakeLevel(set, index + 1, seed, attempt);
    return levels;
}

}  // namespace quintrel
