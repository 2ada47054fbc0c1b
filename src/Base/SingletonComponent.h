// The base of a manager that lives in a scene and registers itself when it is created.
#pragma once

#include "Base/TypeName.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace quintrel {

/// A manager that overrides OnCreate or OnDestroy calls the one here first.
template <class T>
class SingletonComponent : public Component {
public:
    /// Null while none is registered: this never searches for one, nor makes one.
    static T* Instance() { return static_cast<T*>(Registered().Get()); }
    static bool Exists() { return static_cast<bool>(Registered()); }

protected:
    void OnCreate() override {
        if (Component* other = Registered().Get(); other && other != this) {
            LogWarning("Two Instance{}", TypeName<T>());
            other->Destroy();
        }
        Registered() = this;
    }

    void OnDestroy() override {
        if (Registered().Get() == this) Registered() = {};
    }

private:
    struct Registration {
        Weak<Component> Manager;
    };

    static Weak<Component>& Registered() { return App().State<Registration>().Manager; }
};

}  // namespace quintrel
