/*
 * Rates a level by the length of the solver's solution and by the share of simulated careless
 * games that get stuck. Rate seeds its dice from the board's hash, so the games do not depend on
 * which levels were rated before. The games of one call share a player and its dice, and each
 * continues the random sequence where the last one ended.
 */
#include "Levels/Generator/Rating.h"

#include "Engine/Core/Types.h"
#include "Levels/Solver.h"

namespace quintrel {
namespace {

constexpr int kRatingGames = 200;

enum class Appeal { StackWholeRun, UseEmptyTube, SplitRun };

Appeal AppealOf(const Board& board, Move move) {
    const BallStack& to = board.Tubes()[move.To];
    if (to.Empty()) return Appeal::UseEmptyTube;
    return board.Tubes()[move.From].MovableRun() <= to.Free() ? Appeal::StackWholeRun : Appeal::SplitRun;
}

class CarelessPlayer {
public:
    explicit CarelessPlayer(Dice& dice) : mDice(dice) {}

    // The board is a copy, so each game begins from the same start. Every move must reach a
    // position not yet seen, which keeps a game from going round in circles.
    bool Wins(Board board) {
        mSeen = {board.Hash()};
        while (!board.IsWon())
            if (!MakeMove(board)) return false;
        return true;
    }

private:
    bool MakeMove(Board& board) {
        board.ListMoves(mMoves);
        // Shuffling first makes the choice random among moves of equal appeal, while the loop
        // below still tries the better appeals first.
        mDice.Shuffle(mMoves);
        for (const Appeal appeal : {Appeal::StackWholeRun, Appeal::UseEmptyTube, Appeal::SplitRun})
            for (const Move move : mMoves)
                if (AppealOf(board, move) == appeal && PlayIfNew(board, move)) return true;
        return false;
    }

    bool PlayIfNew(Board& board, Move move) {
        Board next = board;
        next.Play(move);
        const std::uint64_t hash = next.Hash();
        if (std::ranges::find(mSeen, hash) != mSeen.end()) return false;
        mSeen.push_back(hash);
        board = next;
        return true;
    }

    Dice& mDice;
    std::vector<Move> mMoves;
    std::vector<std::uint64_t> mSeen;
};

}  // namespace

int StuckPercent(const Board& start, int games, Dice& dice) {
    CarelessPlayer player(dice);
    int stuck = 0;
    for (int game = 0; game < games; ++game) stuck += player.Wins(start) ? 0 : 1;
    // Rounds down, so 1 stuck game in 200 counts as 0 percent. `games` must not be zero.
    return 100 * stuck / games;
}

std::optional<Rating> Rate(const Puzzle& puzzle) {
    const Board board(puzzle);
    const auto moves = Solve(board);
    if (!moves) return std::nullopt;
    // Not the games that the generator chose the level by: those would flatter its aim.
    Dice dice(board.Hash());
    return Rating{Count(*moves), StuckPercent(board, kRatingGames, dice), puzzle.Hidden};
}

}  // namespace quintrel
