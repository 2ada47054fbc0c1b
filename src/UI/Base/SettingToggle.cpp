/*
 * Switches between two states, either at once through SetState or by a click that raises the event
 * and slides the knob. Both go through Place, which ends running tweens first.
 */
#include "UI/Base/SettingToggle.h"

#include "Engine/Animation/Tween.h"
#include "GameFlow/AudioManager.h"
#include "Tools/GameTool.h"

namespace quintrel {

void SettingToggle::OnStart() {
    ToggleBtn->OnClick.Add(*this, [this] { Flip(); });
}

void SettingToggle::SetState(bool state) {
    mState = state;
    ToggleBg->SetImage(state ? 1 : 0);
    Place(state);
}

void SettingToggle::Flip() {
    constexpr float kSlideTime = 1.0f / 12;
    mState = !mState;
    OnStateChange.Raise(mState);
    AudioManager::PlayButtonSound();

    // Snaps to the old state, so a click during a slide still starts from a full end.
    Place(!mState);
    TweenAnchoredX(*SliderTran, KnobX(mState), kSlideTime);
    TweenFade(*SliderBgGroup, mState ? 1 : 0, kSlideTime);
}

void SettingToggle::Place(bool on) const {
    KillTweens(*SliderTran);
    KillTweens(*SliderBgGroup);
    SliderTran->AnchoredPosition.x = KnobX(on);
    GameTool::SetGroupState(SliderBgGroup, on);
}

}  // namespace quintrel
