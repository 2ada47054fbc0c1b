#include "Engine/Services/AudioClip.h"

#include <SDL.h>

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
    if (format.freq < kLowestRate) return Fail("not a playable sound: {} samples a second", format.freq);

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kSampleRate),
        SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(size)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        return NotASound();
    }
    const int converted = SDL_AudioStreamAvailable(stream.get());
    AudioClip clip{std::move(name), std::vector<float>(converted / sizeof(float))};
    SDL_AudioStreamGet(stream.get(), clip.Samples.data(), converted);
    return std::make_shared<const AudioClip>(std::move(clip));
}

}  // namespace quintrel
