/*
 * Deals shuffled balls into tubes, picks their colours and places keys and locks by replaying a
 * solution. Slots are numbered tube by tube from the top, so a slot is tube * capacity + depth;
 * keys and locks are stored as such numbers and must be renumbered when tubes change places, as
 * ShuffleTubes does. All chance comes from the caller's Dice, so adding, dropping or reordering a
 * draw changes every later result for the same seed.
 */
#include "Levels/Generator/Deal.h"

#include <climits>
#include <numeric>

#include "Engine/Core/Types.h"

namespace quintrel {
namespace {

/// The ball colours 1 to 14 in CIELAB.
constexpr std::array<int, 3> kLab[Puzzle::kColors] = {
    {51, 68, 39},  {69, 38, 70},  {91, -8, 80}, {82, -50, 69}, {49, -47, 30}, {73, -44, -3}, {78, -7, -33},
    {47, 30, -74}, {35, 55, -63}, {77, 41, -9}, {51, 77, -33}, {37, 21, 35},  {95, -1, 4},   {49, 1, -7}};
/// Chocolate, white and ash come last in the palette, and small levels do without them.
constexpr int kBrightColors = 11;
constexpr int kMostColorsAllBright = 6;
constexpr int kPalettesCompared = 24;

/// The squared distance between the two most alike.
int Contrast(const std::vector<int>& colors) {
    // Fewer than two colours leave this at INT_MAX.
    int least = INT_MAX;
    for (int i = 0; i < Count(colors); ++i) {
        for (int j = 0; j < i; ++j) {
            // Colours count from 1, the table from 0. Colours 1 and 11 give 0 + 81 + 5184 = 5265;
            // squares rank pairs as distances would, without a root.
            const auto &a = kLab[colors[i] - 1], &b = kLab[colors[j] - 1];
            const auto squaredGap = [](int x, int y) { return (x - y) * (x - y); };
            least = std::min(least,
                             std::inner_product(a.begin(), a.end(), b.begin(), 0, std::plus(), squaredGap));
        }
    }
    return least;
}

std::vector<int> SlotsOfColor(const std::vector<int>& balls, int color) {
    std::vector<int> slots;
    for (int slot = 0; slot < Count(balls); ++slot)
        if (balls[slot] == color) slots.push_back(slot);
    return slots;
}

void Clump(std::vector<int>& balls, int capacity, Dice& dice) {
    const int tube = dice.Below(balls.size() / capacity);
    // Never the bottom slot, so the slot below is in the same tube: for tube 2 of capacity 4,
    // upper is 8 to 10. The capacity must be at least 2.
    const int upper = tube * capacity + dice.Below(capacity - 1);
    std::vector<int> others = SlotsOfColor(balls, balls[upper]);
    // Without this the swap could pull the upper ball itself away. If the ball below already
    // matches and is picked, nothing changes.
    std::erase(others, upper);
    std::swap(balls[upper + 1], balls[dice.Pick(others)]);
}

bool IsOneColor(const std::vector<int>& tube) {
    return std::ranges::count(tube, tube.front()) == Count(tube);
}

/// The slots that could hold a lock, given how many balls of each tube are still as they were dealt.
/// Only the highest are offered, since they shut away the most.
std::vector<int> LockSlots(const Puzzle& puzzle, const std::vector<int>& undisturbed) {
    const int capacity = puzzle.Capacity();
    std::vector<int> slots;
    // The count is tested only between depths, so all tubes get an equal chance at a depth and
    // more than two slots may be returned.
    for (int depth = 0; depth < capacity - 1 && Count(slots) < 2; ++depth) {
        for (int tube = 0; tube < Count(puzzle.Tubes); ++tube) {
            const auto& balls = puzzle.Tubes[tube];
            // With capacity 4 and 3 undisturbed balls, depths 1 and 2 qualify but the top does
            // not. Empty tubes have 0 and never qualify.
            if (capacity - depth <= undisturbed[tube] && balls[depth] != balls[depth + 1])
                slots.push_back(tube * capacity + depth);
        }
    }
    return slots;
}

std::vector<int> KeySlots(const Puzzle& puzzle, int color) {
    std::vector<int> balls;
    for (const auto& tube : puzzle.Tubes) balls.insert(balls.end(), tube.begin(), tube.end());
    std::vector<int> slots = SlotsOfColor(balls, color);
    // A ball can belong to only one pair, so one that already bears a lock cannot be a key.
    for (const KeyLockPair& pair : puzzle.KeyLocks) std::erase(slots, pair.Lock);
    return slots;
}

}  // namespace

std::vector<int> ChooseColors(int count, Dice& dice) {
    // The colours are the first `count` of the shuffled pool, so `count` must not exceed its size.
    std::vector<int> pool(count <= kMostColorsAllBright ? kBrightColors : Puzzle::kColors);
    std::iota(pool.begin(), pool.end(), 1);
    std::vector<int> best;
    for (int round = 0; round < kPalettesCompared; ++round) {
        dice.Shuffle(pool);
        const std::vector<int> colors(pool.begin(), pool.begin() + count);
        if (best.empty() || Contrast(colors) > Contrast(best)) best = colors;
    }
    return best;
}

Puzzle Deal(const Design& design, const std::vector<int>& colors, int clumps, Dice& dice) {
    std::vector<int> balls;
    for (const int color : colors) balls.insert(balls.end(), design.Capacity, color);
    Puzzle puzzle{.Hidden = design.Hidden};
    // Clumping can itself make a tube of one colour, so the check follows it. With a single colour
    // the loop would never end.
    do {
        dice.Shuffle(balls);
        for (int i = 0; i < clumps; ++i) Clump(balls, design.Capacity, dice);
        puzzle.Tubes.clear();
        for (auto top = balls.begin(); top != balls.end(); top += design.Capacity)
            puzzle.Tubes.emplace_back(top, top + design.Capacity);
    } while (std::ranges::any_of(puzzle.Tubes, IsOneColor));
    // Added after the loop, because IsOneColor would take a tube of zeros for a finished one and
    // deal forever.
    puzzle.Tubes.insert(puzzle.Tubes.end(), design.EmptyTubes, std::vector<int>(design.Capacity));
    return puzzle;
}

// `pairs` must be at least 1, as the count is tested only after adding one. On failure the puzzle
// may keep some pairs, so the caller has to discard it.
bool AddKeyLocks(Puzzle& puzzle, int pairs, std::span<const Move> solution, Dice& dice) {
    Board board(puzzle);
    // For each tube, how many balls from the bottom have been neither moved nor dropped on.
    std::vector<int> undisturbed;
    for (const BallStack& tube : board.Tubes()) undisturbed.push_back(tube.Size());

    for (const Move move : solution) {
        // A locked top refuses drops, so the ball dropped on counts as disturbed too; its height
        // must be read before the move. An empty target gives -1, which simply never qualifies.
        undisturbed[move.To] = std::min(undisturbed[move.To], board.Tubes()[move.To].Size() - 1);
        board.Play(move);
        // Read after the move: lifting 2 of 4 balls leaves at most 2 undisturbed.
        undisturbed[move.From] = std::min(undisturbed[move.From], board.Tubes()[move.From].Size());
        if (!board.IsComplete(move.To)) continue;

        // A key of the colour just completed opens its lock before the solution needs that ball.
        const std::vector<int> keys = KeySlots(puzzle, board.Tubes()[move.To].Top().Color);
        const std::vector<int> locks = LockSlots(puzzle, undisturbed);
        if (keys.empty() || locks.empty()) return false;
        puzzle.KeyLocks.push_back({dice.Pick(keys), dice.Pick(locks)});
        // Rules this tube out for further locks.
        undisturbed[puzzle.KeyLocks.back().Lock / puzzle.Capacity()] = 0;
        if (Count(puzzle.KeyLocks) == pairs) return true;
    }
    return false;
}

void ShuffleTubes(Puzzle& puzzle, Dice& dice) {
    std::vector<int> places(Count(puzzle.Tubes) - puzzle.TrailingEmptyTubes());
    std::iota(places.begin(), places.end(), 0);
    dice.Shuffle(places);
    // A copy, since writing in place would overwrite tubes not yet moved.
    const auto tubes = puzzle.Tubes;
    for (int tube = 0; tube < Count(places); ++tube) puzzle.Tubes[places[tube]] = tubes[tube];
    const int capacity = puzzle.Capacity();
    // With capacity 4, slot 6 is depth 2 of tube 1; if that tube goes to place 3, the slot becomes
    // 3 * 4 + 2 = 14.
    for (KeyLockPair& pair : puzzle.KeyLocks)
        for (int* slot : {&pair.Key, &pair.Lock})
            *slot = places[*slot / capacity] * capacity + *slot % capacity;
}

}  // namespace quintrel
