#include "Engine/Services/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace quintrel {
namespace {

/// A header that claims a few samples a second would make the conversion grow without bound.
constexpr int kLowestRate = 4000;

Failure NotASound() {
    return Fail("not a playable sound: {}", SDL_GetError());
}

}  // namespace

Result<AudioClipPtr> AudioClip::Decode(ByteView wav, std::string name) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), Count(wav)), 1, &format, &data, &size))
        return NotASound();
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);
    if (size == 0) return Fail("not a playable sound: it is empty");
    if (format.freq < kLowestRate) return Fail("not a playable sound: {} samples a second", format.freq);

    // An audio stream would drop the end of a resampled sound, so it is converted in one piece.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                          kSampleRate) < 0)
        return NotASound();
    Bytes work(data, data + size);
    work.resize(work.size() * conversion.len_mult);
    conversion.buf = work.data();
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) != 0) return NotASound();
    AudioClip clip{std::move(name), std::vector<float>(conversion.len_cvt / sizeof(float))};
    std::memcpy(clip.Samples.data(), work.data(), clip.Samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace quintrel
