// A control that is clicked. Its node's rectangle is what can be tapped.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Pointer.h"

namespace quintrel {

class Button : public Component, public PointerHandler {
public:
    Event<> OnClick;
    bool Interactable = true;
    /// Shrinks while the button is held; none for a button that does not show it.
    Node* Face = nullptr;

    /// Interactable itself, and not switched off by a canvas group.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    bool mHeld = false;
    /// From 0 at rest to 1 fully pressed.
    float mDepth = 0;
};

}  // namespace quintrel
