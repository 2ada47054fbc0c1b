#include "Engine/Core/RoutineScheduler.h"

#include "Engine/Core/Application.h"

namespace quintrel {
namespace {

/// Forgives the rounding of summed frame times, so that 0.5 s is 30 frames of 1/60 s and not 31.
constexpr double kTimeSlack = 1e-5;

}  // namespace

void Wait::await_suspend(Routine::Handle routine) {
    *routine.promise().Shared = {.Innermost = routine,
                                 .WakeFrame = App().FrameCount() + mFrames,
                                 .WakeTime = App().Time() + mSeconds - kTimeSlack,
                                 .AtEndOfFrame = mFrames == 0,
                                 .Condition = mCondition};
}

// Stopping only marks a routine. Its frame is freed between resumptions, so a routine can safely
// stop itself: it runs on to its next wait and no further.
struct RoutineScheduler::Running {
    Routine Body;
    Weak<Component> Owner;
    unsigned Generation;
    bool Stopped = false;
    Routine::Progress Progress;

    bool Alive() const {
        return !Stopped && !Body.mHandle.done() && Owner && Owner->mRoutineGeneration == Generation;
    }

    bool Due(bool endOfFrame) const {
        return Progress.AtEndOfFrame == endOfFrame && App().FrameCount() >= Progress.WakeFrame &&
               App().Time() >= Progress.WakeTime && (!Progress.Condition || Progress.Condition());
    }
};

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const Routine::Handle handle = routine.mHandle;
    auto running = std::make_shared<Running>(Running{std::move(routine), &owner, owner.mRoutineGeneration});
    handle.promise().Shared = &running->Progress;
    mRunning.push_back(running);
    handle.resume();
    return RoutineHandle(std::shared_ptr<bool>(running, &running->Stopped));
}

void RoutineScheduler::Resume(bool endOfFrame) {
    // By index, because a resumed routine may start others.
    for (std::size_t i = 0, count = mRunning.size(); i < count; ++i) {
        Running& running = *mRunning[i];
        if (running.Alive() && running.Due(endOfFrame)) running.Progress.Innermost.resume();
    }
    std::erase_if(mRunning, [](const auto& running) { return !running->Alive(); });
}

}  // namespace quintrel
