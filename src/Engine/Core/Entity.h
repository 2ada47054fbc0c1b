// Things with a lifetime that others can watch, and the weak handle that watches it.
#pragma once

#include <memory>

namespace quintrel {

/// The base of scene objects and components: whatever a handle, a tween or a subscription can be tied to.
class Entity {
public:
    Entity() = default;
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    template <class>
    friend class Weak;

    std::shared_ptr<void> mLife = std::make_shared<char>();
};

/// A pointer that turns null when its target has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : mTarget(target) {
        if (target) mLife = static_cast<const Entity*>(target)->mLife;
    }

    T* Get() const { return mLife.expired() ? nullptr : mTarget; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !mLife.expired(); }

private:
    T* mTarget = nullptr;
    std::weak_ptr<void> mLife;
};

}  // namespace quintrel
