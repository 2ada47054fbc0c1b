// The scenes of the performance table, and the long play that watches memory over many levels.
#pragma once

#include "Meter.h"

namespace quintrel {

struct BenchScene {
    std::string Name;
    /// Starts a player on the meter, leads it to the scene, and calls Measure.
    std::function<void(Meter&)> Play;
};

/// The first is the bare window that the others are compared with.
std::vector<BenchScene> BenchScenes();

/// What is left after so many levels, on the screen at the end of the last one.
struct LongPlayFigures {
    static constexpr int kCheckpoints = 2;
    static constexpr std::array<int, kCheckpoints> kLevels{100, 300};

    std::array<double, kCheckpoints> Megabytes{};
    /// Nodes and components in the scene.
    std::array<double, kCheckpoints> Objects{};
};

/// Plays level after level, from the first, as far as the last checkpoint, with no window.
void LongPlay(LongPlayFigures& figures);

}  // namespace quintrel
