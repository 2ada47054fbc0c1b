#include "Levels/Solver.h"

#include <deque>
#include <memory_resource>
#include <queue>
#include <unordered_set>

#include "Engine/Core/Types.h"

namespace quintrel {
namespace {

/// How much more a move still to make weighs than a move made. At 1 the search would prove its answer
/// the shortest, at many times the cost.
constexpr int kGreed = 3;
constexpr int kNoParent = -1;

/// Every run that lies on another colour has to move, and so have all but one of a colour's bottom runs.
int EstimateMovesLeft(const Board& board) {
    int moves = 0;
    unsigned bottomColors = 0;
    for (const BallStack& tube : board.Tubes()) {
        if (tube.Empty()) continue;
        const unsigned color = 1u << tube.At(0).Color;
        moves += tube.MovesToClear() + ((bottomColors & color) != 0 ? 1 : 0);
        bottomColors |= color;
    }
    return moves;
}

/// A best-first search. Most positions are met but never explored, so they wait as a parent and a move.
class Search {
public:
    std::optional<std::vector<Move>> Run(const Board& start, int limit) {
        if (start.IsWon()) return std::vector<Move>{};
        mSeen.insert(start.Hash());
        mExplored.push_back({start, {kNoParent}, 0});
        while (true) {
            if (const auto win = ExploreNewest()) return PathTo(*win);
            if (mWaiting.empty() || Count(mExplored) >= limit) return std::nullopt;
            const Step step = mWaiting.top().Next;
            mWaiting.pop();
            const Explored& parent = mExplored[step.Parent];
            mExplored.push_back({parent.Position, step, parent.Depth + 1});
            mExplored.back().Position.Play(step.Taps);
        }
    }

private:
    struct Step {
        int Parent;
        Move Taps;
    };

    struct Explored {
        Board Position;
        Step Arrival;
        int Depth;
    };

    struct Waiting {
        int Cost;
        int Serial;
        Step Next;

        /// The newest goes first among equals. No two tie, so every library's heap agrees.
        bool operator<(const Waiting& other) const {
            return Cost != other.Cost ? Cost > other.Cost : Serial < other.Serial;
        }
    };

    /// Queues the unseen successors of the newest position, and answers the step that wins, if one does.
    std::optional<Step> ExploreNewest() {
        const Explored& newest = mExplored.back();
        newest.Position.ListMoves(mMoves);
        for (const Move move : mMoves) {
            Board next = newest.Position;
            next.Play(move);
            if (!mSeen.insert(next.Hash()).second) continue;
            const Step step{Count(mExplored) - 1, move};
            if (next.IsWon()) return step;
            mWaiting.push({newest.Depth + kGreed * EstimateMovesLeft(next), Count(mSeen), step});
        }
        return std::nullopt;
    }

    std::vector<Move> PathTo(Step step) const {
        std::vector<Move> path;
        for (; step.Parent != kNoParent; step = mExplored[step.Parent].Arrival) path.push_back(step.Taps);
        std::ranges::reverse(path);
        return path;
    }

    std::pmr::monotonic_buffer_resource mArena;
    std::pmr::deque<Explored> mExplored{&mArena};
    std::pmr::unordered_set<std::uint64_t> mSeen{&mArena};
    std::priority_queue<Waiting> mWaiting;
    std::vector<Move> mMoves;
};

}  // namespace

std::optional<std::vector<Move>> Solve(const Board& start, int searchLimit) {
    return Search().Run(start, searchLimit);
}

}  // namespace quintrel
