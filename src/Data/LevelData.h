// One layout of the puzzle, as a level file describes it.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Types.h"

namespace quintrel {

struct LevelData {
    /// The ball colours that the key picture of each pair is hard to see on.
    static const std::array<std::vector<int>, 5> ConflictColors;

    /// The number of the layout, which for a wrapped level is not the one asked for.
    int LevelID = 0;
    /// One list for each tube, top slot first: 0 an empty slot, 1 to 14 a colour.
    std::vector<std::vector<int>> Tubes;
    /// x the slot of a key, y that of the lock it opens. Slots count through the tubes in order.
    std::vector<Vec2i> KeyLocks;
    /// How many balls each colour that occurs has.
    std::map<int, int> ColorBallCountDic;
    /// How many empty tubes Init appends.
    int Empty = 0;
    /// Not 0: a key-lock level that starts with only its top balls visible.
    int Mask = 0;

    /// Counts the colours and appends the empty tubes.
    void Init();

    /// The first other pair that can change places with this one with no conflict for either; else -1.
    int FindReplace(int keyIndex) const;
    /// False when either is no pair.
    bool SwapConflict(int keyIndex1, int keyIndex2);
};

/// A layout is shared with the cache, and outlives the cache's being emptied.
using LevelDataPtr = std::shared_ptr<const LevelData>;

}  // namespace quintrel
