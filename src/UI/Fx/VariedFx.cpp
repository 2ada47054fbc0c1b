/*
 * Writes the chosen look into the particle settings before the effect starts, so that the run
 * begins with it.
 */
#include "UI/Fx/VariedFx.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"

namespace quintrel {

void CollectFx::Play() {
    const auto& trio = RandomList[App().GetRandom().Range(0, Count(RandomList))];
    for (int i = 0; i < Count(FxList); ++i) FxList[i]->Settings.StartColor.Colors = GradientList[trio[i]];
    CustomFx::Play();
}

void CustomChangeColorFx::Play() {
    // One index serves both lists to keep the pair matched, so Child2ColorList must be at least as
    // long as Child1ColorList.
    const int index = App().GetRandom().Range(0, Count(Child1ColorList));
    Child1Module() = Child1ColorList[index];
    Child2Module() = Child2ColorList[index];
    CustomFx::Play();
}

void CustomJinDuTiaoFx::Play(float value) {
    constexpr float kLeastProgress = 0.04f;
    for (JinDuTiaoFx* part : JinDuTiaoFxList) part->SetFx(value);
    // The parts follow every call, but an effect that is already playing is not started again.
    if (value >= kLeastProgress && !IsPlaying()) Play();
}

void TubeFx::Play(int index) {
    for (ChangeFx* part : ChangeFxList) part->ChangeParticleSystem(index);
    Play();
}

void TubeFx::Play(int height, int index) {
    for (ChangeFx* part : HeightChangeFxList) part->ChangeParticleSystem(height);
    Play(index);
}

}  // namespace quintrel
