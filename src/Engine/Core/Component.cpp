/*
 * Keeps a component's lifecycle steps in line with its own switch and its node's, and ties its
 * routines to it through the application's scheduler.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/World.h"

namespace quintrel {
namespace {

// With a delay of 2 and an interval of 5, the action runs at about 2, 7 and 12 seconds.
Routine Repeat(float delay, float interval, Action action) {
    co_await Seconds(delay);
    while (true) {
        action();
        co_await Seconds(interval);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    App().GetWorld().Notify(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!mNode->IsActiveInHierarchy()) return {};
    return App().GetRoutines().Start(*this, std::move(routine));
}

RoutineHandle Component::InvokeRepeating(float delay, float interval, Action action) {
    return StartRoutine(Repeat(delay, interval, std::move(action)));
}

void Component::Destroy() {
    App().GetWorld().DestroyLater(*this);
}

void Component::Reconcile() {
    // mEnabled is not asked here, so a disabled component on an active node is still created.
    if (!mCreated && mNode->IsActiveInHierarchy()) {
        mCreated = true;
        OnCreate();
    }
    const bool live = mEnabled && mNode->IsActiveInHierarchy();
    if (live == mLive) return;
    mLive = live;
    App().GetWorld().LivenessChanged(*this);
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace quintrel
