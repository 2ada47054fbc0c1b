// Finds a way to win a position. It sees through covers, but its moves obey them.
#pragma once

#include <optional>
#include <vector>

#include "Levels/Board.h"

namespace quintrel {

inline constexpr int kDefaultSearchLimit = 200'000;

/// A short list of moves that wins, not always the shortest, and the same on every machine. Nothing
/// when the position is lost, or when `searchLimit` positions were explored without a win.
std::optional<std::vector<Move>> Solve(const Board& start, int searchLimit = kDefaultSearchLimit);

}  // namespace quintrel
