// Draws measured difficulty against level number, for docs/levels.md.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Levels/Generator/Rating.h"

namespace quintrel {

/// The ratings of each set's levels, by the set's name.
using SetRatings = std::map<std::string_view, std::vector<Rating>>;

/// The text of an SVG picture.
std::string DifficultyPlot(const SetRatings& ratings);

}  // namespace quintrel
