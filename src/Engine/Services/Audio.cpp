/*
 * Mixes the playing clips into one mono stream. The game's side starts, stops and ages voices
 * while SDL's audio thread pulls samples through Mix, so the voice list is touched only under the
 * mutex. Each voice keeps two counts, the frame time it has left and the samples already mixed:
 * the first answers whether it plays, and both decide when it is dropped.
 */
#include "Engine/Services/Audio.h"

#include <SDL.h>

#include "Engine/Core/Log.h"

namespace quintrel {
namespace {

/// About 12 ms, so that a click follows its tap closely.
constexpr Uint16 kBufferSamples = 512;
constexpr std::size_t kMaxVoices = 32;

}  // namespace

Audio::Audio(bool openDevice) {
    if (openDevice) OpenDevice();
}

Audio::~Audio() {
    // Without a device there is nothing to undo, as OpenDevice has already released the subsystem.
    // Otherwise the device closes first, which ends the callbacks into this object.
    if (mDevice == 0) return;
    SDL_CloseAudioDevice(mDevice);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::OpenDevice() {
    const SDL_AudioSpec format{
        .freq = AudioClip::kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 1,
        .samples = kBufferSamples,
        .callback =
            [](void* self, Uint8* buffer, int size) {
                static_cast<Audio*>(self)->Mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
            },
        .userdata = this,
    };
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Allowing no changes makes SDL convert for the hardware, so Mix can count on mono floats at
    // the clip's rate.
    if (started) mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (mDevice != 0) return SDL_PauseAudioDevice(mDevice, 0);
    LogInfo("No audio device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Audio::VoiceId Audio::Play(const AudioClipPtr& clip, float volume) {
    if (!clip) return 0;
    // Called before locking: the mutex is not recursive, and a listener that played another sound
    // would deadlock.
    Call(OnPlay, *clip);
    const std::scoped_lock lock(mMutex);
    // New voices join at the back, so at 32 the one started longest ago gives way.
    if (mVoices.size() == kMaxVoices) mVoices.erase(mVoices.begin());
    mVoices.push_back({++mLastId, clip, volume, clip->Seconds()});
    return mLastId;
}

void Audio::Stop(VoiceId voice) {
    const std::scoped_lock lock(mMutex);
    std::erase_if(mVoices, [voice](const Voice& playing) { return playing.Id == voice; });
}

bool Audio::IsPlaying(VoiceId voice) const {
    const std::scoped_lock lock(mMutex);
    const auto found = std::ranges::find(mVoices, voice, &Voice::Id);
    // A voice may stay listed while the device finishes it, yet it counts as over once its time is
    // up.
    return found != mVoices.end() && found->SecondsLeft > 0;
}

void Audio::Advance(float seconds) {
    const std::scoped_lock lock(mMutex);
    for (Voice& voice : mVoices) voice.SecondsLeft -= seconds;
    // The device runs a little behind the frames, and must not lose the end of a sound.
    std::erase_if(mVoices, [this](const Voice& voice) {
        // With a device, a clip whose time is up but which has 200 samples unmixed stays until Mix
        // has taken them. Without one, time alone decides.
        return voice.SecondsLeft <= 0 && (mDevice == 0 || voice.SamplesMixed == voice.Clip->Samples.size());
    });
}

void Audio::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(mMutex);
    for (Voice& voice : mVoices) {
        // The count never passes the clip's end: 700 samples and a buffer of 512 give 512, then
        // 188, then none.
        const auto rest = std::span(voice.Clip->Samples).subspan(voice.SamplesMixed);
        const std::size_t count = std::min(output.size(), rest.size());
        for (std::size_t i = 0; i < count; ++i) output[i] += rest[i] * voice.Volume;
        voice.SamplesMixed += count;
    }
    // Voices add up, so two at 0.8 make 1.6, which is cut to 1.
    for (float& sample : output) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace quintrel
