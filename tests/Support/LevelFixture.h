// Small boards for tests, in the text form of docs/levels.md.
#pragma once

#include <stdexcept>

#include "Data/LevelData.h"
#include "Levels/Puzzle.h"

namespace quintrel {

inline LevelDataPtr LevelOf(std::string_view line) {
    const auto puzzle = Puzzle::Parse(line);
    if (!puzzle) throw std::runtime_error(puzzle.Error());
    auto level = std::make_shared<LevelData>();
    level->Tubes = puzzle->Tubes;
    for (const KeyLockPair pair : puzzle->KeyLocks) level->KeyLocks.emplace_back(pair.Key, pair.Lock);
    level->Init();
    return level;
}

}  // namespace quintrel
