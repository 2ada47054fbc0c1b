/*
 * Plays a sound or vibrates if a manager exists and the player's saved switch is on. The vibration
 * switch has a second copy in the platform layer, which OnStart and the setter keep in step.
 */
#include "GameFlow/AudioManager.h"

#include "Platform/Platform.h"

namespace quintrel {

namespace {

constexpr Saved<bool> kVibrateState{"VibrateState", true};

}  // namespace

const Accessor<bool> AudioManager::VibrateState{[] { return kVibrateState(); },
                                                [](bool on) {
                                                    kVibrateState.Set(on);
                                                    Platform::IsVibrate() = on;
                                                }};

void AudioManager::OnStart() {
    // Hands over the choice saved in an earlier session, since reading the switch does not pass it
    // on.
    Platform::IsVibrate() = VibrateState();
}

void AudioManager::PlayButtonSound() {
    if (Exists() && SoundState() && !Instance()->Button.IsPlaying()) Instance()->Button.Play();
}

void AudioManager::PlayBallSound() {
    if (Exists() && SoundState()) Instance()->Ball.PlayOneShot(Instance()->BallClip);
}

void AudioManager::Vibrate() {
    if (Exists() && VibrateState()) Platform::VibrateMid();
}

}  // namespace quintrel
