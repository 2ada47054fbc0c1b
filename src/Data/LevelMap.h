// The level map: which ranges of level numbers each set has, and so which file holds a level.
//
// Little-endian: u8 count of sets; for each, u8 set id and u8 count of ranges; u8 count of all ranges;
// for each, i16 first and i16 last. The sets take the ranges in order.
#pragma once

#include <array>
#include <optional>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel {

enum LevelSet : int { kNormalSet, kSpecialSet, kVariantBSet, kKeyLockSet };

/// By set id. Nothing asks for the last three.
inline constexpr std::array<std::string_view, 7> kLevelSetNames{"lv", "sp", "lvB", "kl", "spB", "lvL", "lvH"};

/// Both ends belong to it.
struct LevelRange {
    int First = 0;
    int Last = 0;
};

struct LevelMap {
    static constexpr std::string_view kResource = "Data/Level/LevelMap";
    /// By set id: a number beyond the end of a set cycles through the levels above this one.
    static constexpr std::array<int, kLevelSetNames.size()> RangeIndex{2000, 2356, 2000, 0, 2356, 2000, 2000};

    static Result<LevelMap> Decode(ByteView bytes);
    Result<Bytes> Encode() const;

    static std::string FileResource(LevelSet set, LevelRange range);

    /// The highest level of the set; 0 when it has none.
    int LevelMaxIndex(LevelSet set) const;
    /// The stored level that is played for a number.
    int Wrap(int levelID, LevelSet set) const;
    /// The first range that holds the level.
    std::optional<LevelRange> TrySearchLevelFile(int levelID, LevelSet set) const;

    /// By set id.
    std::array<std::vector<LevelRange>, kLevelSetNames.size()> LevelDataMapList;
};

}  // namespace quintrel
