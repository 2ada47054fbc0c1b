/*
 * Checks the board's starting state, its moves, its undo and its gold on levels written as text.
 * In that text a word is a tube from the top slot down, a dot is an empty slot, and `0>5` ties the
 * key on ball 0 to the lock on ball 5. Ball numbers count the empty slots too, so `.RO` as the
 * second tube of three holds balls 4 and 5.
 */
#include <gmock/gmock.h>

#include <set>

#include "Engine/Core/Random.h"
#include "Game/BoardRecords.h"
#include "Support/LevelFixture.h"

namespace quintrel {
namespace {

using testing::ElementsAre;

BoardRecords Built(std::string_view line, MaskMode mode = MaskMode::None) {
    BoardRecords board;
    board.Build(LevelOf(line), mode);
    return board;
}

/// One field of every ball, in tube and slot order.
std::vector<int> OfBalls(const BoardRecords& board, int BallData::*field) {
    std::vector<int> values;
    for (const auto& tube : board.CurGameData) {
        for (const BallData& slot : tube) {
            if (slot.Color > 0) values.push_back(slot.*field);
        }
    }
    return values;
}

std::set<int> GoldColors(std::string_view line) {
    std::set<int> colors;
    // One generator runs through the 30 draws, so the draws differ while the fixed seed keeps the
    // test repeatable. The board is built anew for each, or gold from an earlier draw would be
    // counted again.
    Random random(1);
    for (int draw = 0; draw < 30; ++draw) {
        BoardRecords board = Built(line);
        board.GenerateGoldBall(random);
        for (const auto& tube : board.CurGameData) {
            for (const BallData& slot : tube) {
                if (slot.HasGold) colors.insert(slot.Color);
            }
        }
    }
    return colors;
}

TEST(BoardRecords, EachMaskModeHasItsOwnStartingOverlays) {
    // A pair's number gives the hundreds: `0>5` comes first, so ball 0 has key 102 and ball 5 lock
    // 103, and `8>2` gives 202 and 203. Where only tops are visible, a covered ball is 1 and a
    // covered lock ends in 5, as 105 and 205 do.
    const std::pair<MaskMode, std::vector<int>> cases[] = {
        {MaskMode::None, {0, 0, 0, 0, 0, 0}},
        {MaskMode::TopVisible, {0, 1, 1, 0, 1, 0}},
        {MaskMode::CompleteVisible, {1, 1, 1, 1, 1, 1}},
        {MaskMode::KeyLock, {102, 0, 203, 0, 103, 202}},
        {MaskMode::KeyLockTopVisible, {102, 1, 205, 0, 105, 202}},
    };
    for (const auto& [mode, codes] : cases)
        EXPECT_EQ(OfBalls(Built("ROR .RO ..O 0>5 8>2", mode), &BallData::Mask), codes);
}

TEST(BoardRecords, ARunArrivesReversedAndUndoBringsItBack) {
    BoardRecords board = Built("RRO ..R .OO");
    const auto before = board.CurGameData;
    // Ball 0 leaves first and lands on ball 5, then ball 1 lands on ball 0, so tube 1 reads 1, 0,
    // 5 from the top. Tube 2 has one colour but an empty slot, so it is not finished.
    board.PlayMove(0, 1, 2);
    EXPECT_THAT(OfBalls(board, &BallData::BallID), ElementsAre(2, 1, 0, 5, 7, 8));
    EXPECT_TRUE(board.CheckFinish(1));
    EXPECT_FALSE(board.CheckFinish(2));
    board.UndoMove();
    EXPECT_EQ(board.CurGameData, before);
}

TEST(BoardRecords, OneUndoTakesBackAMoveWithEveryKeyItReleasedButNotItsReveals) {
    BoardRecords board = Built("ROO .RR ..O 5>1 0>8", MaskMode::KeyLockTopVisible);
    // Ball 0 fills tube 1 with red, and both keys are in that tube. The move and two releases make
    // the three steps, which a single undo takes back together. Ball 1 then has its lock as 103,
    // the uncovered form, because the reveal stays.
    board.PlayMove(0, 1, 1);
    EXPECT_THAT(OfBalls(board, &BallData::Mask), ElementsAre(0, 1, 0, 0, 0, 0));
    EXPECT_EQ(board.GetStepBackCount(), 3);
    EXPECT_TRUE(board.KeyLockDic.empty());

    board.UndoMove();
    EXPECT_THAT(OfBalls(board, &BallData::Mask), ElementsAre(202, 103, 1, 0, 102, 203));
    EXPECT_FALSE(board.CanStepBack());
    EXPECT_EQ(board.KeyLockDic, (std::map<int, int>{{0, 8}, {5, 1}}));
}

TEST(BoardRecords, GoldGoesToAMostScatteredColourThatLiesDeep) {
    EXPECT_THAT(GoldColors("OOR YOR YYR"), ElementsAre(1)) << "only red lies deep";
    EXPECT_THAT(GoldColors("ROO ORY YYR"), ElementsAre(1)) << "red is in the most tubes";
    EXPECT_THAT(GoldColors("ROO ORR"), ElementsAre(1, 2)) << "a tie";
    // Both colours are in two tubes, so depth decides: red is in slots 0, 1 and 2, orange only in
    // 1 and 2.
    EXPECT_THAT(GoldColors("RRO .OR"), ElementsAre(1)) << "red is at more depths";
    EXPECT_THAT(GoldColors("RO OR"), testing::IsEmpty());
}

TEST(BoardRecords, GoldWearsWithEveryMoveAndOnlyWhatIsLeftIsCollected) {
    BoardRecords board = Built("..R ..R ..R");
    Random random(1);
    board.GenerateGoldBall(random);
    // Undo does not give back the wear, so three rounds take the top ball of tube 0 from 3 to 0.
    // When tube 1 is then filled, only the other two balls still have gold to collect.
    for (int move = 0; move < 3; ++move) {
        board.PlayMove(0, 1, 1);
        board.UndoMove();
    }
    EXPECT_THAT(OfBalls(board, &BallData::GoldState), ElementsAre(0, 3, 3));
    board.PlayMove(0, 1, 1);
    board.PlayMove(2, 1, 1);
    EXPECT_EQ(board.LevelGoldCollect, 2);

    board.UndoMove();
    board.PlayMove(2, 1, 1);
    EXPECT_EQ(board.LevelGoldCollect, 2) << "gold is collected once";
}

}  // namespace
}  // namespace quintrel
