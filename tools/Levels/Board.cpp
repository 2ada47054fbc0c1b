/*
 * Plays moves on tubes packed as BallStack and turns them to and from the slot codes that the game
 * records. Both ways to build a board go through AddTube, which also counts the balls of each
 * colour; moves only shift balls, so those counts stay fixed and completion and winning are judged
 * against them. Play relies on BallsMoved for the rules, then carries the balls, uncovers and
 * opens locks. ListMoves applies the same acceptance test, but to sets of tubes held as bits.
 */
#include "Levels/Board.h"

#include "Engine/Core/Types.h"

namespace quintrel {
namespace {

using Ball = BallStack::Ball;

// Code 203 splits into pair 2 and overlay 3, a lock.
constexpr int kCodesPerPair = 100;
// The values are the recorded codes, and ToBall counts on the two hidden key and lock overlays
// coming last.
enum Overlay { kPlain, kHidden, kKey, kLock, kHiddenKey, kHiddenLock };

Ball ToBall(Board::Slot slot) {
    const int overlay = slot.Code % kCodesPerPair;
    return {.Color = slot.Color,
            .Pair = slot.Code / kCodesPerPair,
            .Lock = overlay == kLock || overlay == kHiddenLock,
            .Hidden = overlay == kHidden || overlay >= kHiddenKey};
}

Board::Slot ToSlot(const Ball& ball) {
    if (ball.Pair == 0) return {ball.Color, ball.Hidden ? kHidden : kPlain};
    const int overlay = ball.Lock ? (ball.Hidden ? kHiddenLock : kLock) : (ball.Hidden ? kHiddenKey : kKey);
    return {ball.Color, ball.Pair * kCodesPerPair + overlay};
}

// Converting there and back catches codes that ToBall reads loosely: 7 would pass for a hidden
// ball but comes back as 1, and 100, a pair without key or lock, comes back as 102.
bool IsBall(Board::Slot slot) {
    const Ball ball = ToBall(slot);
    return ball.Color > 0 && ball.Color <= Puzzle::kColors && ball.Pair >= 0 &&
           ball.Pair <= Puzzle::kMaxCount && ToSlot(ball) == slot;
}

Ball StartingBall(const Puzzle& puzzle, int slot) {
    // Slots run tube by tube from the top, so with capacity 4 the slots 0, 4, 8 are tops and start
    // uncovered.
    Ball ball{.Color = puzzle.ColorAt(slot), .Hidden = puzzle.Hidden && slot % puzzle.Capacity() != 0};
    for (int index = 0; index < Count(puzzle.KeyLocks); ++index) {
        const KeyLockPair& pair = puzzle.KeyLocks[index];
        if (slot != pair.Key && slot != pair.Lock) continue;
        ball.Pair = index + 1;
        ball.Lock = slot == pair.Lock;
    }
    return ball;
}

// An empty tube's Top is a plain ball without a lock, so any colour may go there.
bool Accepts(const BallStack& tube, int color) {
    const Ball top = tube.Top();
    return tube.Free() > 0 && !top.Lock && (tube.Empty() || top.Color == color);
}

}  // namespace

Board::Board(const Puzzle& puzzle) {
    std::vector<Slot> slots(puzzle.Capacity());
    for (int tube = 0, number = 0; tube < Count(puzzle.Tubes); ++tube) {
        for (Slot& slot : slots) slot = ToSlot(StartingBall(puzzle, number++));
        AddTube(slots);
    }
}

Result<Board> Board::FromSlots(const Slots& slots) {
    if (Count(slots) > kMaxTubes) return Fail("there are more than {} tubes", kMaxTubes);
    Board board;
    for (const auto& tube : slots) {
        // Everything from the first ball down must be a ball; an empty slot below it has colour 0
        // and fails IsBall. A wholly empty tube passes.
        const auto top = std::ranges::find_if(tube, [](Slot slot) { return slot.Color != 0; });
        if (Count(tube) > Puzzle::kMaxCount || !std::all_of(top, tube.end(), IsBall))
            return Fail("tube {} is too tall, or has a gap or an unknown ball", board.mTubeCount);
        board.AddTube(tube);
    }
    return board;
}

void Board::AddTube(const std::vector<Slot>& slots) {
    BallStack& tube = mTubes[mTubeCount++] = BallStack(Count(slots));
    // Lists start at the top but a stack grows from the bottom, hence the reverse walk. It ends at
    // the first empty slot, so covers that StartingBall puts on empty slots are dropped.
    for (auto slot = slots.rbegin(); slot != slots.rend() && slot->Color != 0; ++slot) {
        tube.Push(ToBall(*slot));
        ++mBallsOfColor[slot->Color];
    }
}

Board::Slots Board::ToSlots() const {
    Slots slots;
    for (const BallStack& tube : Tubes()) {
        // The free slots come first, with colour 0 and code 0.
        auto& list = slots.emplace_back(tube.Free());
        for (int height = tube.Size() - 1; height >= 0; --height) list.push_back(ToSlot(tube.At(height)));
    }
    return slots;
}

int Board::BallsMoved(Move move) const {
    const auto exists = [this](int tube) { return tube >= 0 && tube < Count(Tubes()); };
    if (!exists(move.From) || !exists(move.To) || move.From == move.To) return 0;
    const BallStack& from = mTubes[move.From];
    const BallStack& to = mTubes[move.To];
    // An empty source or a locked top has a movable run of 0, so the move is refused even if the
    // target is empty. A run of 3 onto 2 free slots carries 2.
    return Accepts(to, from.Top().Color) ? std::min(from.MovableRun(), to.Free()) : 0;
}

bool Board::Play(Move move) {
    const int balls = BallsMoved(move);
    if (balls == 0) return false;
    BallStack& from = mTubes[move.From];
    BallStack& to = mTubes[move.To];
    for (int i = 0; i < balls; ++i) to.Push(from.Pop());
    // Uncovers just the ball that is now on top.
    if (!from.Empty()) from.RevealFrom(from.Size() - 1);
    // Only the receiving tube is checked, so keys are released by a drop that completes a tube.
    if (IsComplete(move.To)) {
        to.RevealFrom(0);
        ReleaseKeys(to);
    }
    return true;
}

void Board::ReleaseKeys(const BallStack& tube) {
    // RemovePair may rewrite this very tube, but it keeps the size, and each ball is read afresh.
    for (int height = 0; height < tube.Size(); ++height)
        if (const Ball ball = tube.At(height); ball.Pair != 0 && !ball.Lock) RemovePair(ball.Pair);
}

void Board::RemovePair(int pair) {
    // An opened lock loses its cover too, however deep it lies.
    for (BallStack& tube : mTubes)
        for (int height = 0; tube.HasKeyOrLock() && height < tube.Size(); ++height)
            if (const Ball ball = tube.At(height); ball.Pair == pair) tube.Set(height, {ball.Color});
}

void Board::ListMoves(std::vector<Move>& moves) const {
    // Sets of tubes, a bit each: those that take a colour, and under colour 0 the empty ones.
    std::array<unsigned, Puzzle::kColors + 1> takers{};
    unsigned emptyCapacities = 0;
    for (int index = 0; index < Count(Tubes()); ++index) {
        const BallStack& tube = mTubes[index];
        if (tube.Empty()) {
            // An empty tube's free space is its capacity, so a second empty tube of capacity 4
            // finds bit 4 set and is skipped.
            if (emptyCapacities & 1u << tube.Free()) continue;
            emptyCapacities |= 1u << tube.Free();
        }
        if (const int color = tube.Top().Color; Accepts(tube, color)) takers[color] |= 1u << index;
    }

    moves.clear();
    for (int from = 0; from < Count(Tubes()); ++from) {
        const BallStack& tube = mTubes[from];
        unsigned targets = (takers[0] | takers[tube.Top().Color]) & ~(1u << from);
        if (targets == 0 || tube.MovableRun() == 0) continue;
        // A tube that starts complete gives up its key only by being moved.
        if (IsComplete(from) && !tube.HasKeyOrLock()) continue;
        // Clearing the lowest bit each time visits targets in rising order: 0b1010 gives tubes 1
        // and 3.
        for (; targets != 0; targets &= targets - 1) moves.push_back({from, std::countr_zero(targets)});
    }
}

bool Board::HasWholeColorOnTop(const BallStack& tube) const {
    return !tube.Empty() && tube.ColorRun() == mBallsOfColor[tube.Top().Color];
}

bool Board::IsComplete(int tube) const {
    return HasWholeColorOnTop(mTubes[tube]) && mTubes[tube].ColorRun() == mTubes[tube].Size();
}

// Balls below a whole top run are not looked at. Where a colour has just enough balls to fill a
// tube, as in dealt levels, a whole run leaves no room for others.
bool Board::IsWon() const {
    return std::ranges::all_of(
        Tubes(), [this](const BallStack& tube) { return tube.Empty() || HasWholeColorOnTop(tube); });
}

std::uint64_t Board::Hash() const {
    // A wrapping sum ignores tube order, and two equal tubes do not cancel out as they would with
    // xor.
    std::uint64_t sum = 0;
    for (const BallStack& tube : Tubes()) sum += tube.Hash();
    return sum;
}

}  // namespace quintrel
