// What each level of each set should be like: the game's difficulty curves.
#pragma once

#include <array>
#include <string_view>

namespace quintrel {

struct Design {
    int Colors = 0;
    int Capacity = 4;
    int EmptyTubes = 2;
    int KeyLocks = 0;
    /// The level is played with covered balls.
    bool Hidden = false;
    /// How many in a hundred careless games should get stuck.
    int StuckPercent = 0;
    /// The line of a level that is written by hand and not dealt.
    std::string_view Fixed;
};

Design NormalDesign(int level);
/// The normal levels of host variant B, which stay forgiving for longer.
Design GentleDesign(int level);
Design SpecialDesign(int level);
Design DailyDesign(int level);

struct LevelSet {
    std::string_view Name;
    int Levels;
    Design (*DesignOf)(int level);
    /// The game covers the balls by level number, so a level must be winnable both plain and hidden.
    bool HiddenByNumber = false;
};

inline constexpr std::array<LevelSet, 4> kLevelSets{{
    {"lv", 2400, NormalDesign, true},
    {"lvB", 500, GentleDesign, true},
    {"sp", 2400, SpecialDesign},
    {"kl", 735, DailyDesign},
}};

/// Each month has a block of daily levels, of which it plays one for each of its days.
inline constexpr int kDailyBlock = 35;

/// Which normal levels the game plays hidden.
constexpr bool IsHiddenLevel(int level) {
    return level >= 5 && level % 3 == 2;
}

}  // namespace quintrel
