// Turns designs into levels: deals candidates, measures them, and keeps the one nearest to the design.
#pragma once

#include <cstdint>
#include <vector>

#include "Levels/Generator/Design.h"
#include "Levels/Puzzle.h"

namespace quintrel {

/// The seed of the committed levels.
inline constexpr std::uint64_t kShippedSeed = 1;

/// All the levels of a set, each winnable and no two alike. A level depends only on the seed, the set's
/// name and the levels before it, so a longer set begins with the shorter one.
std::vector<Puzzle> GenerateSet(const LevelSet& set, std::uint64_t seed);

}  // namespace quintrel
