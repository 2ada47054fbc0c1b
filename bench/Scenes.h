// The scenes of the performance table.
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

}  // namespace quintrel
