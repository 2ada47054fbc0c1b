// The swinging pointer that picks a reward's multiplier.
#pragma once

#include "Engine/Animation/Tween.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {

class RadioSlider : public Component {
public:
    /// The value under the pointer, on every step of the swing.
    Event<int> OnValueChange;
    /// The angle, in degrees, at which each range ends, and the range's value.
    std::vector<float> SliderRangeList;
    std::vector<int> SliderValueList;
    Node* BaseHandler = nullptr;
    float StartValue = 0, EndValue = 0;
    float MoveTime = 1;
    Curve MoveCurve;
    /// One for each range: played when it is chosen, and while the pointer is over it.
    std::vector<CustomFx*> SelectParticleList, SelectNewParticleList;

    void InitData();
    void StartAnima();
    void StopAnima();
    void PauseAnima() const { mCurAnima.TogglePause(); }
    void ContinueAnima() const { mCurAnima.TogglePause(); }
    void PlaySelectAnima() const;
    int GetSliderIndex(float angle) const;
    int GetSliderValue(float angle) const { return SliderValueList[GetSliderIndex(angle)]; }

private:
    void OnCreate() override;
    void OnSwing();
    void ForEachFx(void (CustomFx::*operation)()) const;

    Tween mCurAnima;
};

}  // namespace quintrel
