// A multicast event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Entity.h"

namespace quintrel {

/// Calls its subscribers in the order in which they were added. It is raised over a snapshot, so a
/// handler may subscribe, unsubscribe or raise it again; a subscriber that has died is dropped.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as `owner` lives.
    void Add(const Entity& owner, Handler handler) {
        mSubscribers.push_back(std::make_shared<Subscriber>(Subscriber{&owner, true, std::move(handler)}));
    }

    /// Subscribes for as long as the event lives.
    void Add(Handler handler) {
        mSubscribers.push_back(std::make_shared<Subscriber>(Subscriber{{}, false, std::move(handler)}));
    }

    void Remove(const Entity& owner) {
        std::erase_if(mSubscribers,
                      [&](const auto& subscriber) { return subscriber->Owner.Get() == &owner; });
    }

    void Clear() { mSubscribers.clear(); }

    void Raise(Args... args) {
        std::erase_if(mSubscribers, [](const auto& subscriber) { return !subscriber->Alive(); });
        const auto snapshot = mSubscribers;
        for (const auto& subscriber : snapshot) {
            if (subscriber->Alive()) subscriber->Run(args...);
        }
    }

private:
    struct Subscriber {
        Weak<const Entity> Owner;
        bool Owned;
        Handler Run;

        bool Alive() const { return !Owned || Owner; }
    };

    std::vector<std::shared_ptr<Subscriber>> mSubscribers;
};

}  // namespace quintrel
