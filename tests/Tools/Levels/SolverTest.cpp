/*
 * Runs the solver on boards that can be won and on ones that cannot. SolverWins replays its moves
 * on the board, so an illegal move counts as a failure too.
 */
#include <gtest/gtest.h>

#include "Tools/Levels/Puzzles.h"

namespace quintrel {
namespace {

TEST(Solver, WinsWhatCanBeWon) {
    for (const char* line : {
             "RRRR ....",
             "RBRB BRBR .... hidden",
             "..RR .OOO YYYG ...O TYRR .TTT .GGG 15>16",
             "RR BY YB .. 0>2",
         })
        EXPECT_TRUE(SolverWins(BoardOf(line))) << line;
}

TEST(Solver, AnswersNothingForALostPositionOrAtItsLimit) {
    EXPECT_FALSE(Solve(BoardOf("RBRB BRBR")));
    EXPECT_FALSE(Solve(BoardOf("RBRB BRBR .... .... 3>0"))) << "the key lies under its own lock";
    // The second argument caps the search, here too low to find a win.
    EXPECT_FALSE(Solve(BoardOf("RBRB BRBR ...."), 2));
}

TEST(Solver, UsesAndEmptiesAShortExtraTube) {
    // A parsed line needs tubes of equal height, so the one-slot tube is added to the slots. The
    // red goes there, the blue joins its three, and the red then returns to its own.
    Board::Slots slots = BoardOf("RBBB BRRR").ToSlots();
    slots.emplace_back(1);
    EXPECT_TRUE(SolverWins(*Board::FromSlots(slots)));
}

}  // namespace
}  // namespace quintrel
