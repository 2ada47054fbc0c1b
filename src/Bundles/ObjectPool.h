// Pools of plain objects, for temporaries that are worth their capacity.
#pragma once

#include <deque>
#include <set>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace quintrel {

/// It owns every object that it has made.
template <class T>
class ObjectPool {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Hook actionOnGet = {}, Hook actionOnRelease = {})
        : mActionOnGet(std::move(actionOnGet)), mActionOnRelease(std::move(actionOnRelease)) {}

    T& Get() {
        // A new object is made only when none is idle. Growing a deque at its end leaves its
        // elements in place, so references handed out earlier stay valid.
        if (mStack.empty()) mStack.push_back(&mAll.emplace_back());
        T& element = *mStack.back();
        mStack.pop_back();
        Call(mActionOnGet, element);
        return element;
    }

    void Release(T& element) {
        if (!mStack.empty() && mStack.back() == &element) {
            return LogError("Internal error. Trying to destroy object that is already released to pool.");
        }
        // The hook sees the object before it can be handed out again.
        Call(mActionOnRelease, element);
        mStack.push_back(&element);
    }

    int countAll() const { return Count(mAll); }
    int countInactive() const { return Count(mStack); }
    // With 5 objects made and 3 idle, 2 are in use.
    int countActive() const { return countAll() - countInactive(); }

private:
    std::deque<T> mAll;
    std::vector<T*> mStack;
    Hook mActionOnGet;
    Hook mActionOnRelease;
};

/// The application's one pool of such containers. They come out empty.
template <class Container>
class ContainerPool {
public:
    // The container still belongs to the pool: the caller gives it back with Release and must not
    // use the reference after that.
    static Container& Get() { return App().State<ContainerPool>().mPool.Get(); }
    static void Release(Container& container) { App().State<ContainerPool>().mPool.Release(container); }

private:
    // Cleared on release and not on the next Get, so a list of shared pointers drops its
    // references at once, while a vector keeps its capacity.
    ObjectPool<Container> mPool{{}, &Container::clear};
};

template <class T>
using ListPool = ContainerPool<std::vector<T>>;
template <class T>
using HashSetPool = ContainerPool<std::set<T>>;

}  // namespace quintrel
