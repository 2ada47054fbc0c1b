/*
 * Runs the life cycle of the components in the scene tree: creation, start, the frame's steps and
 * destruction. Changes queue up or mark the live list stale, and later calls work them off. Steps
 * run from a flat list of plain pointers, rebuilt from the tree when stale, so whatever frees a
 * component must mark that list stale before the next step.
 */
#include "Engine/Core/World.h"

namespace quintrel {

World::World() : mPersistentRoot(&mRoot.AddChild("")), mSceneRoot(&mRoot.AddChild("")) {}

void World::Build(const Action& build) {
    ++mBuildDepth;
    build();
    // An inner build leaves its components to the outermost one. These are held by plain pointer,
    // so they must live until then.
    if (--mBuildDepth > 0) return;
    for (Component* component : std::exchange(mHeldBack, {})) component->Reconcile();
}

void World::Notify(Component& component) {
    if (mBuildDepth > 0) {
        mHeldBack.push_back(&component);
    } else {
        component.Reconcile();
    }
}

void World::LivenessChanged(Component& component) {
    mLiveIsStale = true;
    // A component may be queued more than once; RunStartSteps passes over those already started.
    if (component.mLive && !component.mStarted) mUnstarted.emplace_back(&component);
}

void World::RunStartSteps() {
    // A start step may switch on objects whose own start steps are then due.
    while (!mUnstarted.empty()) {
        // The batch is moved out first, since a start step may add to mUnstarted while this loop
        // runs.
        for (const auto& component : std::exchange(mUnstarted, {})) {
            // One that is switched off is dropped here, and LivenessChanged queues it again once
            // it is live.
            if (!component || !component->mLive || component->mStarted) continue;
            // Set before the call, so that a change of liveness during OnStart does not queue it
            // again.
            component->mStarted = true;
            component->OnStart();
        }
    }
}

// The plain pointers stay good through a step, because destruction waits for the end of the frame.
void World::RunStep(void (Component::*step)(), const Node& scope) {
    if (std::exchange(mLiveIsStale, false)) {
        mLive.clear();
        CollectLive(mRoot);
    }
    for (Component* component : mLive) {
        // The list is not rebuilt during a step, so a component switched off by an earlier one is
        // caught here.
        if (!component->mLive || !component->mStarted) continue;
        if (&scope == &mRoot || component->mNode->IsWithin(scope)) (component->*step)();
    }
}

void World::CollectLive(const Node& node) {
    // An inactive node rules out its whole subtree.
    if (!node.mActiveInHierarchy) return;
    for (const auto& component : node.mComponents) {
        if (component->mLive) mLive.push_back(component.get());
    }
    for (const auto& child : node.mChildren) CollectLive(*child);
}

void World::Broadcast(const std::function<void(Component&)>& visit) {
    for (Component* component : mRoot.GetAllInChildren<Component>()) {
        // Neither mLive nor mStarted is asked for, so this reaches components that RunStep passes
        // over.
        if (component->mCreated && component->mNode->mActiveInHierarchy) visit(*component);
    }
}

void World::RunDestruction() {
    // An OnDestroy may doom further objects, so this repeats until both queues are empty.
    while (!mDoomedComponents.empty() || !mDoomedNodes.empty()) {
        for (const auto& component : std::exchange(mDoomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& node : std::exchange(mDoomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

// Everything hears of its end before anything is freed: objects of one scene point at each other.
void World::Empty(Node& root) {
    root.SetActive(false);
    for (Component* component : root.GetAllInChildren<Component>()) Retire(*component);
    root.mChildren.clear();
    root.SetActive(true);
    // The live list may still point at the components just removed.
    mLiveIsStale = true;
}

void World::DestroyNow(Node& node) {
    node.SetActive(false);
    for (Component* component : node.GetAllInChildren<Component>()) Retire(*component);
    node.Detach();
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    Retire(component);
    // The reference must not be used after this line.
    std::erase_if(component.mNode->mComponents, [&](const auto& owned) { return owned.get() == &component; });
    mLiveIsStale = true;
}

void World::Retire(Component& component) {
    if (component.mCreated) component.OnDestroy();
}

}  // namespace quintrel
