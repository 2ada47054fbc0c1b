// The table of how long each normal level should take a player.
#pragma once

#include <span>
#include <string>

#include "Levels/Generator/Rating.h"

namespace quintrel {

/// The text of LevelDifficultyData.csv for the ratings of levels 1, 2, and so on.
std::string TimingTable(std::span<const Rating> ratings);

}  // namespace quintrel
