/*
 * Swings a pointer between two angles and turns its angle into an index. On an update of the
 * swing, that index picks the value to raise and the effect to restart; when the choice is made,
 * it picks the winning effect. The value and effect lists must therefore line up.
 */
#include "UI/Base/RadioSlider.h"

namespace quintrel {

void RadioSlider::OnCreate() {
    ForEachFx(&CustomFx::StopWhenDone);
}

void RadioSlider::InitData() {
    StopAnima();
    BaseHandler->Rotation = StartValue;
}

void RadioSlider::StartAnima() {
    StopAnima();
    mCurAnima = TweenRotation(*BaseHandler, EndValue, MoveTime).Ease(MoveCurve).Loops(Tween::kForever);
    mCurAnima.OnUpdate([this] { OnSwing(); });
}

void RadioSlider::OnSwing() {
    const int index = GetSliderIndex(BaseHandler->Rotation);
    OnValueChange.Raise(SliderValueList[index]);
    SelectNewParticleList[index]->Stop();
    SelectNewParticleList[index]->Play();
}

void RadioSlider::StopAnima() {
    std::exchange(mCurAnima, {}).Kill();
    ForEachFx(&CustomFx::Stop);
}

void RadioSlider::PlaySelectAnima() const {
    SelectParticleList[GetSliderIndex(BaseHandler->Rotation)]->Play();
}

int RadioSlider::GetSliderIndex(float angle) const {
    // Brings 350 degrees to -10, so that it compares with bounds on either side of zero.
    if (angle > 180) angle -= 360;
    for (int index = 0; index < std::min(Count(SliderRangeList), Count(SliderValueList)); ++index) {
        const float bound = SliderRangeList[index];
        if ((StartValue < EndValue && angle <= bound) || (StartValue > EndValue && angle >= bound))
            return index;
    }
    // An angle beyond the last bound takes the last value, so the value list must not be empty.
    return Count(SliderValueList) - 1;
}

void RadioSlider::ForEachFx(void (CustomFx::*operation)()) const {
    for (CustomFx* fx : SelectParticleList) (fx->*operation)();
    for (CustomFx* fx : SelectNewParticleList) (fx->*operation)();
}

}  // namespace quintrel
