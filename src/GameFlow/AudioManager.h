// The game's two sounds and its vibration, and the player's switches for them.
#pragma once

#include "Base/SingletonComponent.h"
#include "Data/Saved.h"
#include "Engine/Services/AudioSource.h"

namespace quintrel {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr Saved<bool> SoundState{"SoundState", true};
    /// Setting it also opens or closes the host bridge's gate.
    static const Accessor<bool> VibrateState;

    AudioSource Button{App().GetAudio()};
    AudioSource Ball{App().GetAudio()};
    AudioClipPtr BallClip;

    // All three do nothing in a scene without a manager.

    /// Silent while the last click still sounds.
    static void PlayButtonSound();
    /// Overlaps earlier ones.
    static void PlayBallSound();
    static void Vibrate();

private:
    void OnStart() override;
};

}  // namespace quintrel
