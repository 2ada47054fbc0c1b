/*
 * Turns pointer events into clicks and a press animation. Down and up only change the held flag;
 * the update moves the depth towards it and scales the face.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Core/Application.h"
#include "Engine/Ui/Canvas.h"

namespace quintrel {
namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kPressTime = 0.06f;

}  // namespace

bool Button::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

void Button::OnPointerDown(const PointerEvent&) {
    mHeld = IsInteractable();
}

void Button::OnPointerUp(const PointerEvent&) {
    mHeld = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    // Asked again here, because a press may have begun before the button was switched off.
    if (IsInteractable()) OnClick.Raise();
}

void Button::OnUpdate() {
    if (!Face || (!mHeld && mDepth == 0)) return;
    // A 0.03 s frame moves the depth by 0.5, giving scale 0.96.
    mDepth = Clamp01(mDepth + (mHeld ? 1.0f : -1.0f) * App().DeltaTime() / kPressTime);
    Face->SetScale(Lerp(1.0f, kPressedScale, mDepth));
}

void Button::OnDisable() {
    if (Face && mDepth > 0) Face->SetScale(1);
    mHeld = false;
    mDepth = 0;
}

}  // namespace quintrel
