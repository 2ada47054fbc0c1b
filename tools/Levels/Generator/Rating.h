// Measures how hard a level is: how long it takes, and how readily it punishes play without a plan.
#pragma once

#include <optional>

#include "Levels/Board.h"
#include "Levels/Generator/Dice.h"

namespace quintrel {

struct Rating {
    /// The length of the solver's solution.
    int Moves = 0;
    /// How many in a hundred careless games get stuck.
    int StuckPercent = 0;
    bool Hidden = false;
};

/// Plays games as someone who never looks ahead or undoes: stack a whole run on its colour when that
/// is possible, else use an empty tube, else split a run. A game is stuck when no move leads anywhere new.
int StuckPercent(const Board& start, int games, Dice& dice);

/// Nothing when the solver cannot win the level.
std::optional<Rating> Rate(const Puzzle& puzzle);

}  // namespace quintrel
