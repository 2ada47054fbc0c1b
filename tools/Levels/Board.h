// A position of the puzzle under the game's own move rules, with no screen and no animation.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Levels/BallStack.h"
#include "Levels/Puzzle.h"

namespace quintrel {

/// Two taps: the tube to pick from, then the tube to drop on.
struct Move {
    int From = 0;
    int To = 0;

    bool operator==(const Move&) const = default;
};

class Board {
public:
    /// A slot as the game records it. Overlay codes: 0 plain, 1 hidden; for pair k, 100k + 2 its key
    /// and 100k + 3 its lock, or 100k + 4 and 100k + 5 while their colours are hidden.
    struct Slot {
        int Color = 0;
        int Code = 0;

        bool operator==(const Slot&) const = default;
    };
    /// One list for each tube, top slot first. Tubes may differ in capacity.
    using Slots = std::vector<std::vector<Slot>>;

    /// The level's tubes and the extra one.
    static constexpr int kMaxTubes = Puzzle::kMaxTubes + 1;

    /// The start of a valid puzzle.
    explicit Board(const Puzzle& puzzle);
    /// Any position, such as that of a game in progress. The codes of empty slots are ignored.
    static Result<Board> FromSlots(const Slots& slots);
    Slots ToSlots() const;

    std::span<const BallStack> Tubes() const { return {mTubes.data(), mTubeCount}; }

    /// How many balls the move would carry; 0 when the game refuses it.
    int BallsMoved(Move move) const;
    /// Makes the move with its reveals and key releases. A refused move changes nothing and answers false.
    bool Play(Move move);
    /// Replaces `moves` with the legal moves that can lead somewhere: none takes a finished tube apart,
    /// and of several like empty tubes only the first is offered.
    void ListMoves(std::vector<Move>& moves) const;

    /// The tube holds every ball of one colour and nothing else.
    bool IsComplete(int tube) const;
    bool IsWon() const;

    /// The same for positions that differ only in the order of their tubes.
    std::uint64_t Hash() const;

private:
    Board() = default;

    void AddTube(const std::vector<Slot>& slots);
    bool HasWholeColorOnTop(const BallStack& tube) const;
    void ReleaseKeys(const BallStack& tube);
    void RemovePair(int pair);

    std::array<BallStack, kMaxTubes> mTubes;
    std::size_t mTubeCount = 0;
    std::array<std::uint8_t, Puzzle::kColors + 1> mBallsOfColor{};
};

}  // namespace quintrel
