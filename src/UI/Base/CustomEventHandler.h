// Relays the drags over its object to whoever subscribes.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Pointer.h"

namespace quintrel {

class CustomEventHandler : public Component, public DragHandler {
public:
    /// A drag begins, goes on and ends.
    Event<const PointerEvent&> OnMouseDown, OnMouseDrag, OnMouseUp;

    void OnBeginDrag(const PointerEvent& event) override { OnMouseDown.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnMouseDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnMouseUp.Raise(event); }
};

}  // namespace quintrel
