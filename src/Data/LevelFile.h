// A level file: consecutive levels of one set.
//
// Little-endian: u16 first level, u16 last level, u32 length, and that many enciphered bytes of 4-bit
// values, low half first. A level is its tube count, its capacity and each tube's slots from the top,
// where 15 ends the tube and is followed by the count of empty tubes to append. A key-lock level goes
// on with its pair count, two values for each key slot and lock slot, high half first, and its mask.
#pragma once

#include "Data/LevelData.h"
#include "Data/LevelMap.h"

namespace quintrel::LevelFile {

/// Every level, ready to play, or none of them.
Result<std::vector<LevelData>> Decode(ByteView bytes, LevelSet set);

/// The levels are as they are before LevelData::Init: at least one, numbered consecutively, with tubes
/// of one length and counts that fit four bits.
Bytes Encode(std::span<const LevelData> levels, LevelSet set);

}  // namespace quintrel::LevelFile
