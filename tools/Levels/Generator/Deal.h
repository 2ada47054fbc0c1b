// Lays out one random candidate for a level.
#pragma once

#include <span>

#include "Levels/Board.h"
#include "Levels/Generator/Design.h"
#include "Levels/Generator/Dice.h"

namespace quintrel {

/// Colours that are easy to tell apart: the fewer there are, the further apart they lie.
std::vector<int> ChooseColors(int count, Dice& dice);

/// Full tubes, none complete, followed by the empty ones. `clumps` times a ball is put under another of
/// its colour, which makes the level easier.
Puzzle Deal(const Design& design, const std::vector<int>& colors, int clumps, Dice& dice);

/// Adds key-lock pairs that leave `solution` playable. Every lock lies on a ball of another colour, in
/// a tube of its own, so the level cannot be won until all are open. False when not all find a place.
bool AddKeyLocks(Puzzle& puzzle, int pairs, std::span<const Move> solution, Dice& dice);

/// Reorders the tubes that hold balls. Keys and locks stay on their balls.
void ShuffleTubes(Puzzle& puzzle, Dice& dice);

}  // namespace quintrel
