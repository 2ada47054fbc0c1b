// An on/off switch with a sliding knob.
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class SettingToggle : public Component {
public:
    /// How far the knob stands from the middle.
    float SliderValue = 39;
    /// Raised by the player's clicks only.
    Event<bool> OnStateChange;
    Button* ToggleBtn = nullptr;
    ChangeImage* ToggleBg = nullptr;
    Node* SliderTran = nullptr;
    /// The background of the on state.
    CanvasGroup* SliderBgGroup = nullptr;

    /// Without animation.
    void SetState(bool state);

private:
    void OnStart() override;
    void Flip();
    void Place(bool on) const;
    float KnobX(bool on) const { return on ? SliderValue : -SliderValue; }

    bool mState = false;
};

}  // namespace quintrel
