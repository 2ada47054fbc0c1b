// The scene tree and the life cycle of what is in it.
#pragma once

#include <vector>

#include "Engine/Core/Node.h"

namespace quintrel {

class World {
public:
    World();

    Node& Root() { return mRoot; }
    /// The parent of the loaded scene's objects.
    Node& SceneRoot() { return *mSceneRoot; }
    /// The parent of the objects that outlive a scene.
    Node& PersistentRoot() { return *mPersistentRoot; }

    /// The first component of that type on an active object.
    template <class T>
    T* Find() const {
        for (T* component : mRoot.GetAllInChildren<T>()) {
            if (component->GetNode().IsActiveInHierarchy()) return component;
        }
        return nullptr;
    }

    /// Runs `build` with creation steps held back, then runs them in the order the components were added.
    void Build(const Action& build);

    // The frame's steps, for the application.

    void RunStartSteps();
    /// Calls `step` on every started, enabled component of the active objects in `scope`, in tree order.
    void RunStep(void (Component::*step)(), const Node& scope);
    /// Visits every created component of the active objects.
    void Broadcast(const std::function<void(Component&)>& visit);
    void RunDestruction();
    /// Destroys every child of `root` now.
    void Empty(Node& root);

private:
    friend class Component;
    friend class Node;

    /// Brings a component's life cycle up to date: now, or when the running build ends.
    void Notify(Component& component);
    void LivenessChanged(Component& component);
    void OrderChanged() { mLiveIsStale = true; }
    void DestroyLater(Node& node) { mDoomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { mDoomedComponents.emplace_back(&component); }
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    static void Retire(Component& component);
    void CollectLive(const Node& node);

    Node mRoot{""};
    Node* mPersistentRoot;
    Node* mSceneRoot;
    int mBuildDepth = 0;
    std::vector<Component*> mHeldBack;
    std::vector<Weak<Component>> mUnstarted;
    std::vector<Component*> mLive;
    bool mLiveIsStale = true;
    std::vector<Weak<Node>> mDoomedNodes;
    std::vector<Weak<Component>> mDoomedComponents;
};

}  // namespace quintrel
