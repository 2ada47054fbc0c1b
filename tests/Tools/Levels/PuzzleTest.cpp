/*
 * Parses level lines, prints them back and checks the reason given for each refused one. Slots are
 * counted through all tubes from 0, so key-lock numbers depend on the tube height.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "Tools/Levels/Puzzles.h"

namespace quintrel {
namespace {

using testing::HasSubstr;

std::string Repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

TEST(Puzzle, ReadsAndPrintsItsLine) {
    // Tabs, repeated spaces and a trailing carriage return are accepted on input, and printing
    // brings the line back to single spaces. R reads as colour 1, A as 14 and a dot as 0.
    const Puzzle puzzle = PuzzleOf("  RA AR\t.. 0>3 hidden\r");
    EXPECT_EQ(puzzle, (Puzzle{{{1, 14}, {14, 1}, {0, 0}}, {{0, 3}}, true}));
    EXPECT_EQ(puzzle.ToString(), "RA AR .. 0>3 hidden");
}

TEST(Puzzle, SaysWhyALineIsRefused) {
    // "RB BR .." has slots 0 to 5, so 4 is empty and 6 does not exist; both get the same refusal.
    // "RR .R" has three reds for tubes of two.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no tubes"},
        {".. ..", "no balls"},
        {"RX ..", "\"RX\" has a letter"},
        {"RB R", "tube 1 is not as tall"},
        {"R. .R", "tube 0 has a gap"},
        {"RR .R", "colour R has more balls"},
        {".R .R hidden", "neither full nor empty"},
        {"RB BR .. 1>", "not a pair"},
        {"RB BR .. 1>4", "slot 4 holds no ball"},
        {"RB BR .. -1>2", "slot -1 holds no ball"},
        {"RB BR .. 1>6", "slot 6 holds no ball"},
        {"RB BR .. 0>1 2>1", "slot 1 is a key or a lock twice"},
        {Repeated("R", 16), "more than 15 slots"},
        {"R" + Repeated(" .", 16), "more than 16 tubes"},
        {Repeated(". ", 14) + "R .", "must end in two empty"},
        {"RB BR" + Repeated(" 0>1", 16), "more than 15 key-lock pairs"},
    };
    for (const auto& [line, reason] : cases) {
        const auto puzzle = Puzzle::Parse(line);
        ASSERT_FALSE(puzzle) << line;
        EXPECT_THAT(puzzle.Error(), HasSubstr(reason));
    }
    // Sixteen tubes are still allowed when the last two are empty.
    EXPECT_TRUE(Puzzle::Parse(Repeated(". ", 13) + "R . ."));
}

TEST(Puzzle, ABadSetIsRefusedWithItsFileAndLine) {
    const auto file = std::filesystem::current_path() / "bad-level-set.txt";
    // The blank second line counts as a level without tubes and is refused, not skipped.
    std::ofstream(file) << ".R .R\n\n.B .B\n";
    EXPECT_EQ(Puzzle::ReadSet(file).Error(), file.string() + ":2: there are no tubes");
    std::filesystem::remove(file);
    EXPECT_THAT(Puzzle::ReadSet(file).Error(), HasSubstr("cannot be read"));
}

}  // namespace
}  // namespace quintrel
