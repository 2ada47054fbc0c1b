/*
 * Keeps an effect's object, its particle system and the playing flag in step, and passes the
 * system's own stop on to a callback.
 */
#include "UI/Fx/CustomFx.h"

namespace quintrel {

void CustomFx::OnCreate() {
    CurParticleSystem().OnStopped.Add(*this, [this] {
        Call(OnStopCallback, *this);
        mIsPlaying = false;
    });
}

void CustomFx::Play() {
    ShowAndPlay(&CurParticleSystem());
    mIsPlaying = true;
}

void CustomFx::Stop() {
    mIsPlaying = false;
    StopAndHide(&CurParticleSystem());
}

void CustomFx::StopWhenDone() {
    CurParticleSystem().ReportStop = true;
    // Takes the place of a callback set earlier, so a caller needs one or the other.
    OnStopCallback = &CustomFx::Stop;
}

void ShowAndPlay(ParticleSystem* system) {
    if (!system) return;
    system->GetNode().SetActive(true);
    system->Play();
}

void StopAndHide(ParticleSystem* system) {
    if (!system) return;
    system->Stop();
    system->Clear();
    system->GetNode().SetActive(false);
}

}  // namespace quintrel
