// What the level tests share.
#pragma once

#include <stdexcept>

#include "Levels/Solver.h"

namespace quintrel {

inline Puzzle PuzzleOf(std::string_view line) {
    const auto puzzle = Puzzle::Parse(line);
    if (!puzzle) throw std::invalid_argument(puzzle.Error());
    return *puzzle;
}

inline Board BoardOf(std::string_view line) {
    return Board(PuzzleOf(line));
}

/// Whether the solver finds moves that the board accepts one by one, and that win.
inline bool SolverWins(Board board) {
    const auto moves = Solve(board);
    if (!moves) return false;
    for (const Move move : *moves)
        if (!board.Play(move)) return false;
    return board.IsWon();
}

}  // namespace quintrel
