/*
 * Checks that generated levels are repeatable and distinct, and that their ratings make sense.
 * Fingerprints decide whether two levels count as alike, and seeded dice make the random parts
 * give the same result on every run.
 */
#include <gtest/gtest.h>

#include <set>

#include "Levels/Generator/Fingerprint.h"
#include "Levels/Generator/Generator.h"
#include "Levels/Generator/Rating.h"
#include "Tools/Levels/Puzzles.h"

namespace quintrel {
namespace {

TEST(Fingerprint, IgnoresTubeOrderAndColourNamesOnly) {
    const auto print = [](const char* line) { return Fingerprint(PuzzleOf(line)); };
    // R, B and Y become G, O and T, and the tubes are shuffled. Ball order within a tube and the
    // number of empty tubes must still tell levels apart.
    EXPECT_EQ(print("RRB BYR YYB ..."), print("... TTO GGO OTG"));
    EXPECT_NE(print("RRB BYR YYB ..."), print("BRR BYR YYB ..."));
    EXPECT_NE(print("RRB BYR YYB ..."), print("RRB BYR YYB ... ..."));
}

TEST(Rating, TellsSafeLevelsFromLostOnes) {
    EXPECT_EQ(Rate(PuzzleOf("RB BR .."))->Moves, 3);
    EXPECT_EQ(Rate(PuzzleOf("RB BR .."))->StuckPercent, 0);
    EXPECT_FALSE(Rate(PuzzleOf("RB BR")));
    Dice dice(1);
    // The key lies at the bottom of a tube whose top ball is locked, so no game can ever be won.
    EXPECT_EQ(StuckPercent(BoardOf("RBRB BRBR .... 3>0"), 10, dice), 100);
}

TEST(Generator, ASeedFixesTheLevelsAndALongerSetKeepsThem) {
    const auto levels = GenerateSet({"kl", 6, DailyDesign}, 7);
    auto longer = GenerateSet({"kl", 9, DailyDesign}, 7);
    // Cutting the 9 levels to 6 shows that asking for more does not change the earlier ones.
    longer.resize(levels.size());
    EXPECT_EQ(longer, levels);
    EXPECT_NE(GenerateSet({"kl", 6, DailyDesign}, 8), levels);
}

TEST(Generator, ReplacesRepeats) {
    // There are few enough levels of two colours that forty deals are sure to repeat one.
    const auto tiny = [](int) { return Design{.Colors = 2, .Capacity = 5}; };
    std::set<std::uint64_t> prints;
    for (const Puzzle& puzzle : GenerateSet({"tiny", 40, tiny}, 1)) prints.insert(Fingerprint(puzzle));
    EXPECT_EQ(prints.size(), 40u);
}

}  // namespace
}  // namespace quintrel
