/*
 * Reads UserData::DifficultyLevel() anew at each call, so the bounds follow a change of level.
 * Outside levels 1 to 3 they run from 0 to the largest int.
 */
#include "Data/LevelDifficultyData.h"

#include <limits>

#include "Data/UserData.h"

namespace quintrel {

namespace {

int ByDifficulty(int first, int second, int third, int otherwise) {
    switch (UserData::DifficultyLevel()) {
        case 1: return first;
        case 2: return second;
        case 3: return third;
        default: return otherwise;
    }
}

}  // namespace

int LevelDifficultyData::Min() const {
    return ByDifficulty(Min1, Min2, Min3, 0);
}

int LevelDifficultyData::Max() const {
    return ByDifficulty(Max1, Max2, Max3, std::numeric_limits<int>::max());
}

}  // namespace quintrel
