/*
 * Plays a clip of constant samples and decodes a WAV held in a string, so the expected levels and
 * lengths can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "Engine/Services/AudioSource.h"

namespace quintrel {
namespace {

TEST(Audio, AClipRestartsWhileOneShotsOverlapAndAllEndWithFrameTime) {
    Audio audio(false);
    AudioSource source(audio);
    source.Clip = std::make_shared<AudioClip>(AudioClip{"hum", std::vector(AudioClip::kSampleRate, 0.25f)});
    source.Play();
    source.Play();
    source.PlayOneShot(source.Clip);
    source.PlayOneShot(source.Clip);
    std::array<float, 4> output{};
    audio.Mix(output);
    // The restarted voice and two one-shots add up to 3 × 0.25; a second Play that stacked would
    // give 1.0.
    EXPECT_THAT(output, testing::Each(0.75f));
    audio.Advance(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    audio.Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, DecodesAWavFileAtTheMixersRate) {
    using namespace std::string_literals;
    // A tenth of a second: 800 samples of 8 bits at 8000 Hz.
    const std::string wav =
        "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
        "data\x20\x03\0\0"s +
        std::string(800, '\xC0');
    EXPECT_NEAR((*AudioClip::Decode(AsBytes(wav)))->Seconds(), 0.1, 0.005);
    // Twenty bytes end just after the size of the fmt chunk, before its fields.
    EXPECT_FALSE(AudioClip::Decode(AsBytes(wav).first(20)));
    EXPECT_FALSE(AudioClip::Decode({}));
}

}  // namespace
}  // namespace quintrel
