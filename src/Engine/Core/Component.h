// The base of everything that gives a scene object a look or a behaviour.
#pragma once

#include <memory>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Types.h"

namespace quintrel {

class Node;
class Visual;

/// Stops one started routine. An empty or outdated handle does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<bool> stopped) : mStopped(std::move(stopped)) {}

    void Stop() const {
        if (const auto stopped = mStopped.lock()) *stopped = true;
    }

private:
    std::weak_ptr<bool> mStopped;
};

/// Made by Node::Add. A constructor cannot reach the node yet: that is what OnCreate is for.
class Component : public Entity {
public:
    Node& GetNode() const { return *mNode; }

    /// A disabled component gets no per-frame steps and draws nothing; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return mEnabled; }
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return mLive; }

    /// Runs the routine at once up to its first wait. It ends when this component's object is switched
    /// off or destroyed, and does not start at all on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++mRoutineGeneration; }
    /// A routine that calls `action` after `delay` seconds and then every `interval` seconds.
    RoutineHandle InvokeRepeating(float delay, float interval, Action action);

    /// Removes this component, but not its object, at the end of the frame.
    void Destroy();

    /// Itself when it takes part in drawing; spares the frame a dynamic_cast for every component.
    virtual Visual* AsVisual() { return nullptr; }

protected:
    /// Once, when the object first becomes active. The fields that its builder sets are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update, and after the creation steps of everything built with it.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After routines and tweens: the step of animators, skeletons and particles.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    /// Just before drawing, parents first.
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    /// Only for a component whose creation step has run.
    virtual void OnDestroy() {}

    virtual void OnRectSizeChanged() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Application;
    friend class Node;
    friend class RoutineScheduler;
    friend class World;

    /// Runs whichever of the creation, enable and disable steps the present state calls for.
    void Reconcile();

    Node* mNode = nullptr;
    unsigned mRoutineGeneration = 0;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mLive = false;
};

}  // namespace quintrel
