// The mixer. Whether a sound still plays is reckoned in frame time, so the game behaves the same
// with a sound card, without one, and on a test's clock.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "Engine/Services/AudioClip.h"

namespace quintrel {

class Audio {
public:
    /// Names one playing of a clip; 0 names none.
    using VoiceId = std::uint64_t;

    /// A device that cannot be opened leaves the game silent.
    explicit Audio(bool openDevice);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    VoiceId Play(const AudioClipPtr& clip, float volume = 1);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    /// The application calls this with the length of every frame.
    void Advance(float seconds);

    /// Fills the buffer with what comes next. The device's thread calls this.
    void Mix(std::span<float> output);

    /// Hears of every clip as it starts.
    std::function<void(const AudioClip&)> OnPlay;

private:
    struct Voice {
        VoiceId Id;
        AudioClipPtr Clip;
        float Volume;
        float SecondsLeft;
        std::size_t SamplesMixed = 0;
    };

    void OpenDevice();

    mutable std::mutex mMutex;
    std::vector<Voice> mVoices;
    VoiceId mLastId = 0;
    std::uint32_t mDevice = 0;
};

}  // namespace quintrel
