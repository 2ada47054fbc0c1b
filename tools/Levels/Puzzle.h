// One level as people edit it, and its one-line text form (see docs/levels.md):
//
//     RBYB YRRB BYYR .... .... 5>9 hidden
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Result.h"

namespace quintrel {

/// A key ball and the lock ball that it opens, as slot numbers: tube * capacity + depth from the top.
struct KeyLockPair {
    int Key = 0;
    int Lock = 0;

    bool operator==(const KeyLockPair&) const = default;
};

struct Puzzle {
    static constexpr int kColors = 14;
    /// Two rows of eight. A level file lists 15 tubes, so a level of 16 must end in two empty ones.
    static constexpr int kMaxTubes = 16;
    /// A level file stores every count in four bits.
    static constexpr int kMaxCount = 15;

    /// Every tube, the empty ones too, top slot first: 0 an empty slot, 1 to 14 a colour.
    std::vector<std::vector<int>> Tubes;
    std::vector<KeyLockPair> KeyLocks;
    /// Only the top ball of each tube starts visible. Only daily levels store this.
    bool Hidden = false;

    /// Reads one line. A puzzle that comes back is valid.
    static Result<Puzzle> Parse(std::string_view line);
    /// Reads a level set, in which line n is level n. A failure reads "FILE:LINE: reason".
    static Result<std::vector<Puzzle>> ReadSet(const std::filesystem::path& file);

    std::string ToString() const;
    /// Whether a level file can hold the puzzle and the game can set it up; not whether it can be won.
    Status Validate() const;

    int Capacity() const;
    int ColorAt(int slot) const;
    /// How many empty tubes end the list. A level file can store these as a bare count.
    int TrailingEmptyTubes() const;

    bool operator==(const Puzzle&) const = default;
};

}  // namespace quintrel
