// Something that makes sounds: a clip of its own that restarts, and one-shots that overlap.
#pragma once

#include "Engine/Services/Audio.h"

namespace quintrel {

class AudioSource {
public:
    explicit AudioSource(Audio& audio) : mAudio(&audio) {}

    /// Plays `Clip` from its start, cutting short an earlier playing of it.
    void Play() {
        mAudio->Stop(mVoice);
        mVoice = mAudio->Play(Clip, Volume);
    }

    /// Plays a clip over whatever is sounding.
    void PlayOneShot(const AudioClipPtr& clip) { mLastShot = mAudio->Play(clip, Volume); }

    bool IsPlaying() const { return mAudio->IsPlaying(mVoice) || mAudio->IsPlaying(mLastShot); }

    AudioClipPtr Clip;
    float Volume = 1;

private:
    Audio* mAudio;
    Audio::VoiceId mVoice = 0;
    Audio::VoiceId mLastShot = 0;
};

}  // namespace quintrel
