// A sound in memory, converted to the one format that the mixer plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

struct AudioClip {
    static constexpr int kSampleRate = 44100;

    /// From a WAV file of any rate and channel count.
    static Result<AudioClipPtr> Decode(ByteView wav, std::string name = {});

    float Seconds() const { return static_cast<float>(Samples.size()) / kSampleRate; }

    std::string Name;
    /// One channel, from -1 to 1.
    std::vector<float> Samples;
};

}  // namespace quintrel
