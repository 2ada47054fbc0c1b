// The place that a playing clip has reached.
#pragma once

#include <cmath>

#include "Engine/Animation/Clip.h"

namespace quintrel {

struct Playhead {
    const Clip* Playing = nullptr;
    bool Loop = false;
    float Time = 0;

    /// Moves on and poses the nodes; true when the clip's end was reached. A clip that does not loop
    /// then lets go of its nodes.
    bool Advance(float seconds) {
        if (!Playing) return false;
        const Clip& clip = *Playing;
        Time += seconds;
        const bool reachedEnd = Time >= clip.Length();
        if (reachedEnd && Loop) Time = clip.Length() > 0 ? std::fmod(Time, clip.Length()) : 0;
        if (reachedEnd && !Loop) Playing = nullptr;
        clip.Sample(Time);
        return reachedEnd;
    }
};

}  // namespace quintrel
