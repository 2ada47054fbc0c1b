/*
 * Plays moves on boards written as text and checks how many balls travel, what gets uncovered and
 * how keys open locks. In a line the first letter of a tube is its top, dots are empty slots, and
 * "key>lock" names two slots counted through all tubes from 0. Progress is read back through
 * ToSlots, whose codes show covers, keys and locks.
 */
#include <gmock/gmock.h>

#include "Tools/Levels/Puzzles.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

std::vector<int> Codes(const Board& board, int tube) {
    const Board::Slots slots = board.ToSlots();
    std::vector<int> codes;
    for (const Board::Slot slot : slots[tube]) codes.push_back(slot.Code);
    return codes;
}

TEST(Board, CarriesTheMovableRunAsFarAsItFits) {
    const struct {
        const char* Why;
        const char* Line;
        int Balls;
    } cases[] = {
        {"a whole run", "RRRB ....", 3},
        {"as many as fit", "RRRB .RBB", 1},
        {"another colour", "RRRB ..BB", 0},
        {"a full tube", "RRBB RRBB", 0},
        {"nothing to pick up", ".... ..RR", 0},
        {"a cover cuts the run", "RRRB .... hidden", 1},
        {"a lock cuts the run", "RRRB .... 3>1", 1},
        {"a key does not", "RRRB .... 1>3", 3},
        {"a lock on top of the source", "RRRB .... 3>0", 0},
        {"a lock on top of the target", "RRRB ...R 3>7", 0},
        {"a lock lower in the target", "RRBB ..RR 3>7", 2},
        {"the tallest tube", "RRRRRRRRRRRRRRR ...............", 15},
    };
    for (const auto& c : cases) {
        Board board = BoardOf(c.Line);
        // The target may already hold balls, so only the growth counts: ".RBB" goes from 3 to 4,
        // which is 1 ball.
        const int before = board.Tubes()[1].Size();
        EXPECT_EQ(board.Play({0, 1}), c.Balls > 0) << c.Why;
        EXPECT_EQ(board.Tubes()[1].Size() - before, c.Balls) << c.Why;
    }
    // The same tube twice, a tube past the end and a negative tube are refused rather than read
    // out of range.
    for (const Move move : {Move{0, 0}, Move{0, 2}, Move{-1, 1}}) EXPECT_FALSE(BoardOf(".R .R").Play(move));
}

TEST(Board, RevealsTheNewTopBallAndEveryBallOfACompletedTube) {
    Board board = BoardOf("BRRR RBBB .... hidden");
    // The blue ball leaves and the red one below it is uncovered, while the two under that stay
    // covered. The next move brings the fourth red, which uncovers the whole tube.
    board.Play({0, 2});
    EXPECT_THAT(Codes(board, 0), ElementsAre(0, 0, 1, 1));
    board.Play({1, 0});
    EXPECT_THAT(Codes(board, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(board.IsWon());
    board.Play({2, 1});
    EXPECT_TRUE(board.IsWon());
}

TEST(Board, AKeyTravelsWithItsBallAndOpensItsLockWhenItsTubeIsComplete) {
    Board board = BoardOf("RRB YBB RYY ... 1>5 7>4 hidden");
    // The hundreds give the pair and the rest its state: 104 is the first pair's key under a
    // cover, 102 the same key uncovered, and 105 its lock.
    EXPECT_THAT(Codes(board, 0), ElementsAre(0, 104, 1));
    // A cover ends the run after one ball, so the two reds need two moves. The key rides on the
    // second and lands above the first.
    board.Play({0, 3});
    board.Play({0, 3});
    EXPECT_THAT(Codes(board, 3), ElementsAre(0, 102, 0));
    EXPECT_THAT(Codes(board, 1), ElementsAre(0, 205, 105));
    // The third red completes the tube, so the first pair disappears from both tubes while the
    // second pair's lock, 205, stays shut.
    board.Play({2, 3});
    EXPECT_THAT(Codes(board, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(Codes(board, 1), ElementsAre(0, 205, 0));
    EXPECT_THAT(Codes(board, 2), ElementsAre(0, 202, 1));
}

TEST(Board, ARunArrivesUpsideDown) {
    // The key is on the top red, which is dropped first and ends at the bottom. With three reds in
    // all the tube is complete at once and the key is spent; the second board has a fourth red
    // elsewhere, so the key remains as 102.
    Board board = BoardOf("RRRB .... 0>3");
    board.Play({0, 1});
    EXPECT_THAT(Codes(board, 1), ElementsAre(0, 0, 0, 0)) << "three reds are all there are";
    board = BoardOf("RRRB .... ...R 0>3");
    board.Play({0, 1});
    EXPECT_THAT(Codes(board, 1), ElementsAre(0, 0, 0, 102));
}

TEST(Board, TakesAPositionFromTheGamesSlots) {
    const Board::Slots slots = {{{0, 0}, {1, 102}, {2, 105}}, {{2, 0}, {1, 1}, {1, 1}}, {{0, 0}}};
    EXPECT_EQ(Board::FromSlots(slots)->ToSlots(), slots);
    EXPECT_TRUE(Board::FromSlots({{{0, 1}, {1, 0}}})) << "the game leaves covers on empty slots";
    // Put below a ball, these are in turn a gap, a colour past 14, a key without a pair, an
    // unknown state, a pair past 15 and a negative code.
    for (const Board::Slot bad : {Board::Slot{0, 0}, {15, 0}, {1, 2}, {1, 106}, {1, 1602}, {1, -1}})
        EXPECT_FALSE(Board::FromSlots({{{1, 0}, bad}})) << bad.Color << ' ' << bad.Code;
}

}  // namespace
}  // namespace quintrel
