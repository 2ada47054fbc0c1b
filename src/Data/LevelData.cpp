/*
 * Prepares a layout for play and tells which key pairs may trade places. The swap questions look
 * up ball colours by slot number. Init appends its tubes at the end, so existing slot numbers stay
 * valid.
 */
#include "Data/LevelData.h"

namespace quintrel {

namespace {

// With tubes of four, slot 9 becomes 5, then 1: the second slot from the top of the third tube.
int KeyColor(const LevelData& level, int keyIndex) {
    int slot = level.KeyLocks[keyIndex].x;
    for (const auto& tube : level.Tubes) {
        if (slot < Count(tube)) return tube[slot];
        slot -= Count(tube);
    }
    return 0;
}

// Pairs beyond the fifth have no list and so conflict with nothing.
bool Conflicts(int color, int keyIndex) {
    return keyIndex < Count(LevelData::ConflictColors) &&
           std::ranges::count(LevelData::ConflictColors[keyIndex], color) > 0;
}

}  // namespace

const std::array<std::vector<int>, 5> LevelData::ConflictColors{
    {{1, 7}, {2, 9}, {3, 10}, {6, 8, 9}, {5, 11}}};

void LevelData::Init() {
    ColorBallCountDic.clear();
    for (const auto& tube : Tubes) {
        for (const int color : tube) {
            if (color > 0) ++ColorBallCountDic[color];
        }
    }
    // A second call would append the empty tubes again.
    if (!Tubes.empty()) Tubes.insert(Tubes.end(), Empty, std::vector<int>(Tubes.front().size()));
}

int LevelData::FindReplace(int keyIndex) const {
    const int color = KeyColor(*this, keyIndex);
    for (int other = 0; other < Count(KeyLocks); ++other) {
        if (other != keyIndex && !Conflicts(color, other) && !Conflicts(KeyColor(*this, other), keyIndex))
            return other;
    }
    return -1;
}

bool LevelData::SwapConflict(int keyIndex1, int keyIndex2) {
    if (std::min(keyIndex1, keyIndex2) < 0 || std::max(keyIndex1, keyIndex2) >= Count(KeyLocks)) return false;
    std::swap(KeyLocks[keyIndex1], KeyLocks[keyIndex2]);
    return true;
}

}  // namespace quintrel
