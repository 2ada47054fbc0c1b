/*
 * Looks up and solves the packed levels and compares them with their text sources, then pins down
 * wrapping, reloading and the byte format. ToPuzzle turns a stored level into the form that the
 * sources and the solver use. The format tests write a tiny set built by Map and File instead, and
 * restart on it with UseOwnAssets before they look anything up.
 */
#include "Data/DataFixture.h"
#include "Data/DataManager.h"
#include "Data/LevelFile.h"
#include "Levels/Solver.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

using namespace DataManager;
using namespace std::string_literals;
using LevelStoreTest = DataFixture;

Puzzle ToPuzzle(const LevelData& level) {
    Puzzle puzzle{.Tubes = level.Tubes, .Hidden = level.Mask != 0};
    for (const Vec2i& pair : level.KeyLocks) puzzle.KeyLocks.push_back({pair.x, pair.y});
    return puzzle;
}

// The solver's answer is replayed, not believed: the first move that Play refuses fails the check,
// and so does a board that is not won after the last move.
bool CanBeWon(const Puzzle& puzzle) {
    Board board(puzzle);
    const auto moves = Solve(board);
    return moves && std::ranges::all_of(*moves, [&](Move move) { return board.Play(move); }) && board.IsWon();
}

struct PackedSet {
    const char* Name;
    int Size;
    LevelDataPtr (*Lookup)(int);
};

class PackedLevels : public DataFixture, public testing::WithParamInterface<PackedSet> {};

TEST_P(PackedLevels, EqualTheirSourcesAndCanBeWon) {
    const auto [name, size, lookup] = GetParam();
    // "lv" and "lvB" share one lookup, so the host's answer decides which of the two it serves. It
    // has to be set before the first lookup.
    mHost->Answer("getVersionB", name == "lvB"s);
    const auto sources = Puzzle::ReadSet(fmt::format("{}/levels/{}.txt", QUINTREL_ASSET_SOURCES, name));
    ASSERT_GE(Count(*sources), size);
    for (int number = 1; number <= Count(*sources); ++number) {
        const LevelDataPtr level = lookup(number);
        ASSERT_TRUE(level && level->LevelID == number) << number;
        Puzzle puzzle = ToPuzzle(*level);
        ASSERT_EQ(puzzle, (*sources)[number - 1]) << number;
        // A win that obeys the covers is also one without them.
        puzzle.Hidden |= lookup == GetLevelDataById && number >= 3;
        ASSERT_TRUE(CanBeWon(puzzle)) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, PackedLevels,
                         testing::Values(PackedSet{"lv", 2400, GetLevelDataById},
                                         PackedSet{"lvB", 500, GetLevelDataById},
                                         PackedSet{"sp", 2400, GetSpecialLevelDataById},
                                         PackedSet{"kl", 735, GetKeyLockLevelDataById}),
                         [](const auto& set) { return set.param.Name; });

// The normal numbers fit a repeat of the last 400 levels: 2805 is 405 past 2400, which is one full
// round and then the fifth level of the next, 2005. Zero does not wrap and finds nothing.
TEST_F(LevelStoreTest, NumbersBeyondASetWrap) {
    EXPECT_EQ(GetLevelDataById(2401)->LevelID, 2001);
    EXPECT_EQ(GetLevelDataById(2805)->LevelID, 2005);
    EXPECT_EQ(GetSpecialLevelDataById(2401)->LevelID, 2357);
    EXPECT_EQ(GetKeyLockLevelDataById(736)->LevelID, 1);
    EXPECT_FALSE(GetLevelDataById(0));
}

TEST_F(LevelStoreTest, AChangeOfVariantReloadsOnlyWhileALevelIsHeld) {
    const LevelDataPtr first = GetLevelDataById(500);
    mHost->Answer("getVersionB", true);
    OnVersionChanged(false);
    EXPECT_EQ(GetLevelDataById(500), first);
    OnVersionChanged(true);
    EXPECT_NE(GetLevelDataById(500)->Tubes, first->Tubes);
    EXPECT_EQ(GetLevelDataById(501)->LevelID, 501);
}

// One range of "kl", levels 1 to `last`; a level of two tubes of two, one empty tube, the pair 1>2, hidden.
std::string Map(char last) {
    return "\1\3\1\1\1\0"s + last + '\0';
}

// The header holds the first and last level in two bytes each, then the length of the enciphered
// block in four, low byte first. With a block of 16 bytes the file has 24, so the damaged case
// that keeps 20 lacks the end of the block.
std::string File(char last) {
    const Bytes values{0x23, 0x21, 0x12, 0x1F, 0x01, 0x01, 0x12};
    return "\1\0"s + last + "\0\x10\0\0\0"s + std::string(AsText(DataTool::Encrypt(values)));
}

TEST_F(LevelStoreTest, TheFormatsAreReadAndWrittenByteForByte) {
    mFolder.Write("assets/Data/Level/LevelMap", Map(1));
    mFolder.Write("assets/Data/Level/kl_1_1", File(1));
    UseOwnAssets();
    LevelData level = *GetKeyLockLevelDataById(1);
    EXPECT_EQ(ToPuzzle(level), (Puzzle{{{1, 2}, {2, 1}, {0, 0}}, {{1, 2}}, true}));
    EXPECT_EQ(level.ColorBallCountDic, (std::map<int, int>{{1, 2}, {2, 2}}));
    EXPECT_FALSE(GetLevelDataById(1));
    // Reading yields the empty tube as well, but the stored bytes match a level of the two filled
    // tubes, so it is dropped before encoding.
    level.Tubes.pop_back();
    EXPECT_EQ(AsText(LevelFile::Encode({&level, 1}, kKeyLockSet)), File(1));
}

TEST_F(LevelStoreTest, ADamagedMapOrFileIsLoggedAndRejectedWhole) {
    // Each case is a map, the content of kl_1_2 and a part of the expected log line. Map(3) fails
    // because it asks for kl_1_3, which is not written. In the last case level 1 is intact and
    // level 2 is not there, yet the lookup of level 1 must fail too.
    const std::vector<std::array<std::string, 3>> cases{
        {Map(2).substr(0, 6), File(1), "LevelMap: it is cut short"},
        {"\1\3\1\0"s, File(1), "more ranges"},
        {Map(3), File(1), "kl_1_3: it is missing"},
        {Map(2), File(1).substr(0, 20), "kl_1_2: it is cut short"},
        {Map(2), "\1\0\2\0\3\0\0\0abc"s, "does not decipher"},
        {Map(2), File(2), "level 2 is cut short"},
    };
    for (const auto& [map, file, reason] : cases) {
        mFolder.Write("assets/Data/Level/LevelMap", map);
        mFolder.Write("assets/Data/Level/kl_1_2", file);
        UseOwnAssets();
        EXPECT_FALSE(GetKeyLockLevelDataById(1)) << reason;
        EXPECT_TRUE(mLog.Contains(reason)) << reason;
    }
}

}  // namespace
}  // namespace quintrel
