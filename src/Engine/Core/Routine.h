// Routines: sequences that read from top to bottom and wait across frames.
//
//     Routine Door::Knock(int times) {
//         for (int i = 0; i < times; ++i) {
//             PlaySound();
//             co_await Seconds(0.2f);
//         }
//     }
//
// A routine does nothing until Component::StartRoutine runs it or another routine awaits it. It
// outlives the call that made it, so pass it values, and never write one as a capturing lambda.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace quintrel {

/// What a routine waits for. Make one with Seconds, Frames, NextFrame, EndOfFrame or Until.
class Wait;

class [[nodiscard]] Routine {
public:
    /// Where a started routine stands; the routines that it awaits share the record.
    struct Progress {
        std::coroutine_handle<> Innermost;
        std::int64_t WakeFrame = 0;
        double WakeTime = 0;
        bool AtEndOfFrame = false;
        std::function<bool()> Condition;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().Caller; }
    };

    struct promise_type {
        Progress* Shared = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the awaiting one.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        mHandle.promise().Shared = caller.promise().Shared;
        mHandle.promise().Caller = caller;
        return mHandle;
    }
    void await_resume() const {}

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

class [[nodiscard]] Wait {
public:
    Wait(int frames, float seconds, std::function<bool()> condition = {})
        : mFrames(frames), mSeconds(seconds), mCondition(std::move(condition)) {}

    bool await_ready() const { return mCondition && mCondition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    int mFrames;  ///< 0 means the end of this frame.
    float mSeconds;
    std::function<bool()> mCondition;
};

/// Resumes on the first later frame at which the time has passed.
inline Wait Seconds(float seconds) {
    return {1, seconds};
}

inline Wait Frames(int count) {
    return {count < 1 ? 1 : count, 0};
}

inline Wait NextFrame() {
    return Frames(1);
}

/// Resumes after this frame has been drawn.
inline Wait EndOfFrame() {
    return {0, 0};
}

/// Goes straight on when the condition holds, and otherwise tests it once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {1, 0, std::move(condition)};
}

}  // namespace quintrel
