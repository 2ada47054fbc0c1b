// A row of the level timings: the seconds that a level should take at each difficulty level.
#pragma once

#include "Data/Column.h"

namespace quintrel {

struct LevelDifficultyData {
    int ID = 0;
    int Min1 = 0, Max1 = 0, Min2 = 0, Max2 = 0, Min3 = 0, Max3 = 0;

    /// The bounds at the player's difficulty level.
    int Min() const;
    int Max() const;

    static ColumnList<LevelDifficultyData> Columns() {
        using Row = LevelDifficultyData;
        return {{"ID", &Row::ID},     {"Min1", &Row::Min1}, {"Max1", &Row::Max1}, {"Min2", &Row::Min2},
                {"Max2", &Row::Max2}, {"Min3", &Row::Min3}, {"Max3", &Row::Max3}};
    }
};

}  // namespace quintrel
