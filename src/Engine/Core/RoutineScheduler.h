// Keeps the started routines and resumes each when its wait is over.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

namespace quintrel {

class RoutineScheduler {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue() { Resume(false); }
    void ResumeEndOfFrame() { Resume(true); }
    void Clear() { mRunning.clear(); }

private:
    struct Running;

    void Resume(bool endOfFrame);

    std::vector<std::shared_ptr<Running>> mRunning;
};

}  // namespace quintrel
