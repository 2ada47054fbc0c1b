// The base of a service that is found or made on first use, and outlives scenes.
#pragma once

#include "Base/TypeName.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"

namespace quintrel {

template <class T>
class SingletonDontDestory : public Component {
public:
    /// Null only when there is none and the application is quitting.
    static T* Instance() {
        if (!Kept() && !App().IsQuitting()) {
            // The service is kept before its creation step runs, which may well ask for it.
            App().GetWorld().Build([] {
                World& world = App().GetWorld();
                T* found = world.Find<T>();
                Kept() = found ? found : &world.PersistentRoot().AddChild(TypeName<T>()).template Add<T>();
                if (found) found->GetNode().KeepAcrossScenes();
            });
        }
        return Kept().Get();
    }

    /// Whether one is kept, without making one.
    static bool ExitInstance() { return static_cast<bool>(Kept()); }

protected:
    /// For the creation step of a service that a scene may hold: the first is kept from now on, and a
    /// later one destroys its own object. Answers whether this is the kept one.
    bool KeepOrDestroy() {
        if (!Kept()) {
            Kept() = static_cast<T*>(this);
            GetNode().KeepAcrossScenes();
        }
        if (Kept().Get() != this) GetNode().Destroy();
        return Kept().Get() == this;
    }

private:
    struct Registration {
        Weak<T> Service;
    };

    static Weak<T>& Kept() { return App().State<Registration>().Service; }
};

}  // namespace quintrel
