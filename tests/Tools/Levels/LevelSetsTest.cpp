// The promises that the game relies on, checked on the committed levels.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "Engine/Core/Types.h"
#include "Levels/Generator/Design.h"
#include "Levels/Generator/Fingerprint.h"
#include "Levels/Generator/Rating.h"
#include "Tools/Levels/Puzzles.h"

namespace quintrel {
namespace {

const std::filesystem::path kAssets = QUINTREL_ASSET_SOURCES;

// Throws instead of using ASSERT_TRUE, which works only in functions returning void, and this one
// also initialises a fixture member.
std::vector<Puzzle> Load(std::string_view name) {
    const auto set = Puzzle::ReadSet(kAssets / "levels" / fmt::format("{}.txt", name));
    if (!set) throw std::runtime_error(set.Error());
    return *set;
}

std::map<int, int> BallsByColor(const Puzzle& puzzle) {
    std::map<int, int> balls;
    for (const auto& tube : puzzle.Tubes)
        for (const int color : tube) ++balls[color];
    // Colour 0 stands for the empty slots, which were counted along with the balls.
    balls.erase(0);
    return balls;
}

/// The mean share of careless games that get stuck on every `step`th level from `first` to `last`.
int MeanStuck(const std::vector<Puzzle>& set, int first, int last, int step) {
    // A fixed seed gives the same figure on each run, so the limits in the tests below cannot fail
    // by chance.
    Dice dice(1);
    int sum = 0, levels = 0;
    // Levels are numbered from 1 but stored from 0. From 300 to 900 in steps of 30 this visits 21
    // levels, and the mean is rounded down.
    for (int level = first; level <= last; level += step, ++levels)
        sum += StuckPercent(Board(set[level - 1]), 20, dice);
    return sum / levels;
}

class EverySet : public testing::TestWithParam<int> {
protected:
    // Must stay declared before mLevels, which is loaded by its name: members are initialised in
    // the order of their declaration.
    const LevelSet& mSet = kLevelSets[GetParam()];
    const std::vector<Puzzle> mLevels = Load(mSet.Name);

    // The first two levels of such a set are hand-holding ones, exempt from some of the rules
    // below.
    bool IsTutorial(int level) const { return mSet.HiddenByNumber && level <= 2; }
};

TEST_P(EverySet, CanBeWonWithoutProps) {
    for (int level = 1; level <= Count(mLevels); ++level) {
        Puzzle puzzle = mLevels[level - 1];
        EXPECT_TRUE(SolverWins(Board(puzzle))) << level;
        // Sets with HiddenByNumber are solved a second time with covers on, because a cover cuts a
        // run short and a solution for the open board may not carry over. Tutorial levels are
        // checked only as they are.
        if (!mSet.HiddenByNumber || IsTutorial(level)) continue;
        puzzle.Hidden = true;
        EXPECT_TRUE(SolverWins(Board(puzzle))) << level << " hidden";
    }
}

TEST_P(EverySet, HasAllItsLevelsAndNoTwoAlike) {
    EXPECT_EQ(Count(mLevels), mSet.Levels);
    std::set<std::uint64_t> prints;
    // Inserting a fingerprint that is already there returns false, so the second of two like
    // levels is the one printed.
    for (const Puzzle& puzzle : mLevels)
        EXPECT_TRUE(prints.insert(Fingerprint(puzzle)).second) << puzzle.ToString();
}

TEST_P(EverySet, StartsUnsortedInFullAndEmptyTubes) {
    // Tubes hold 5 to 8 balls in this set and 4 in the others.
    const bool tall = mSet.Name == "sp";
    for (int level = 1; level <= Count(mLevels); ++level) {
        const Puzzle& puzzle = mLevels[level - 1];
        const Board board(puzzle);
        const int capacity = puzzle.Capacity();
        SCOPED_TRACE(level);
        EXPECT_FALSE(board.IsWon());
        EXPECT_TRUE(tall ? capacity >= 5 && capacity <= 8 : capacity == 4);
        EXPECT_TRUE(mSet.Name == "kl" || (puzzle.KeyLocks.empty() && !puzzle.Hidden));
        // A colour has exactly enough balls to fill one tube, so a won board has one full tube per
        // colour.
        for (const auto& [color, balls] : BallsByColor(puzzle)) EXPECT_EQ(balls, capacity);
        // Outside the tutorial no tube may start complete or partly filled.
        for (int tube = 0; tube < Count(puzzle.Tubes) && !IsTutorial(level); ++tube) {
            EXPECT_FALSE(board.IsComplete(tube));
            EXPECT_TRUE(board.Tubes()[tube].Empty() || board.Tubes()[tube].Free() == 0);
        }
    }
}

// The parameter is an index into kLevelSets. Naming the tests after the set makes a failure say
// which file is concerned.
INSTANTIATE_TEST_SUITE_P(Levels, EverySet, testing::Range(0, Count(kLevelSets)),
                         [](const auto& set) { return std::string(kLevelSets[set.param].Name); });

TEST(NormalLevels, OpenWithWhatTheTutorialPointsAt) {
    for (const char* name : {"lv", "lvB"}) {
        const auto levels = Load(name);
        Board first(levels[0]);
        EXPECT_EQ(first.Tubes().size(), 2u);
        // A single move from the first tube to the second wins the level.
        EXPECT_TRUE(first.Play({0, 1}) && first.IsWon());

        // Whichever ball is picked up, one tube shows the tick and the other the cross.
        const Board second(levels[1]);
        EXPECT_EQ(second.Tubes().size(), 3u);
        // With 1 - from as the other filled tube, both directions are tried: tube 2 accepts the
        // ball and the neighbour refuses it.
        for (const int from : {0, 1}) {
            EXPECT_GT(second.BallsMoved({from, 2}), 0);
            EXPECT_EQ(second.BallsMoved({from, 1 - from}), 0);
        }
    }
}

TEST(NormalLevels, GrowHarderWithBreathersBetween) {
    const auto levels = Load("lv");
    for (const auto& [level, colors] : std::map<int, int>{{3, 3}, {20, 7}, {150, 12}, {900, 14}})
        EXPECT_EQ(Count(BallsByColor(levels[level - 1])), colors) << level;
    EXPECT_LT(MeanStuck(levels, 1, 10, 1), 10);
    // Levels 300, 330 and so on to 900 must be hard, while the ones right after them, 301 to 901,
    // must be easy. Both samples have 21 levels from the same stretch, so the gap shows the
    // breathers and not the general growth.
    EXPECT_GT(MeanStuck(levels, 300, 900, 30), 70);
    EXPECT_LT(MeanStuck(levels, 301, 901, 30), 35);
}

TEST(NormalLevels, EachHaveATimingRow) {
    std::ifstream table(kAssets / "tables/LevelDifficultyData.csv");
    // Starts at -1 so that the header line is not counted as a level.
    int rows = -1;
    for (std::string row; std::getline(table, row);) ++rows;
    EXPECT_EQ(rows, Count(Load("lv"))) << "run quintrel_levelgen measure";
}

TEST(DailyLevels, NeedEveryLockOpened) {
    for (const Puzzle& puzzle : Load("kl")) {
        // The lock must not be on the bottom slot, and the ball right below it must have another
        // colour. With 4 slots a lock on slot 5 is compared with slot 6, while slot 7 is refused
        // because 7 + 1 is a multiple of 4.
        EXPECT_TRUE(Count(puzzle.KeyLocks) >= 1 && Count(puzzle.KeyLocks) <= 5) << puzzle.ToString();
        // While such a lock is shut, its tube holds two colours.
        for (const KeyLockPair& pair : puzzle.KeyLocks)
            EXPECT_TRUE((pair.Lock + 1) % puzzle.Capacity() != 0 &&
                        puzzle.ColorAt(pair.Lock) != puzzle.ColorAt(pair.Lock + 1))
                << puzzle.ToString();
    }
}

TEST(DailyLevels, GrowHarderThroughTheMonthAndAThirdAreHidden) {
    const auto levels = Load("kl");
    EXPECT_NEAR(std::ranges::count(levels, true, &Puzzle::Hidden), Count(levels) / 3.0, 25);
    // Takes the same day out of each block: day 15 visits level 15, then 15 + kDailyBlock, and so
    // on to the end of the set.
    const auto onDay = [&](int day) { return MeanStuck(levels, day, Count(levels), kDailyBlock); };
    // Demands a lead of more than ten points, so that a small wobble in the figures does not pass
    // for growth.
    EXPECT_LT(onDay(1) + 10, onDay(15));
    EXPECT_LT(onDay(15) + 10, onDay(30));
}

}  // namespace
}  // namespace quintrel
