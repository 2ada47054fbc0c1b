/*
 * Builds a sound from a JSON recipe by adding voices into one buffer of doubles, then fades,
 * normalises and encodes it as WAV. Mix owns the timing and the envelope, while each voice hands
 * it a wave function that keeps state from sample to sample. PackSound joins the steps and turns
 * both returned failures and JSON exceptions into refusals that name the recipe.
 */
#include "Packer/SoundCommand.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <random>

namespace quintrel {
namespace {

using nlohmann::json;
using Samples = std::vector<double>;

constexpr int kRate = 44100;
constexpr double kMaxSeconds = 10;
constexpr double kFadeOutSeconds = 0.008;
constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kRate;

/// Adds one voice under its envelope: silence, a straight attack, then an exponential decay.
void Mix(Samples& samples, const json& voice, const std::function<double(double)>& wave) {
    // A voice without a decay throws here, as does a value of the wrong type; PackSound catches
    // both.
    const double gain = voice.value("gain", 1.0), start = voice.value("start", 0.0);
    const double attack = voice.value("attack", 0.001), decay = voice.at("decay");
    for (int i = 0; i < Count(samples); ++i) {
        const double time = static_cast<double>(i) / kRate - start;
        // The wave is not called before the voice starts, and from then on once per sample in
        // order. The phase and the filter level in the callers depend on that.
        if (time < 0) continue;
        // Both branches give 1 where they meet. With an attack of 0.001 and a decay of 0.1, the
        // level at 0.101 s is exp(-1), about 0.37. An attack of 0 goes straight to the decay, so
        // nothing divides by it.
        samples[i] += gain * wave(time) * (time < attack ? time / attack : std::exp((attack - time) / decay));
    }
}

void MixPartial(Samples& samples, const json& partial) {
    const double to = partial.at("hertz"), from = partial.value("fromHertz", to),
                 glide = partial.value("glide", 0.01);
    double phase = 0;
    Mix(samples, partial, [&](double time) {
        // Summing the phase keeps the wave continuous while its pitch moves. The pitch starts at
        // `from` and closes about 63% of the gap to `to` in each `glide` seconds.
        phase += kRadiansPerHertz * std::lerp(to, from, std::exp(-time / glide));
        return std::sin(phase);
    });
}

void MixNoise(Samples& samples, const json& noise) {
    // The coefficient of a one-pole low-pass filter: at 1000 Hz it is 1 - exp(-0.1425), about
    // 0.13, so the level moves 13% of the way to the new noise at each sample.
    const double follow = 1 - std::exp(-kRadiansPerHertz * noise.at("lowPass").get<double>());
    std::minstd_rand random;  // Its sequence is the same everywhere, unlike that of a distribution.
    double level = 0;
    Mix(samples, noise, [&](double) {
        const double white = 2 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        return level += follow * (white - level);
    });
}

Result<Samples> Synthesise(const json& recipe) {
    const double seconds = recipe.at("seconds"), peak = recipe.at("peak");
    if (seconds <= 0 || seconds > kMaxSeconds) return Fail("seconds must be above 0, up to {}", kMaxSeconds);
    if (peak <= 0 || peak > 1) return Fail("peak must be above 0, up to 1");
    Samples samples(std::lround(seconds * kRate));
    for (const json& partial : recipe.value("partials", json::array())) MixPartial(samples, partial);
    for (const json& noise : recipe.value("noise", json::array())) MixNoise(samples, noise);

    double loudest = 0;
    for (int i = 0; i < Count(samples); ++i) {
        // Checked sample by sample because std::max would pass over a NaN and leave `loudest`
        // looking sound.
        if (!std::isfinite(samples[i])) return Fail("every decay and glide must be above 0");
        // A sound that stops short of silence ends in a click.
        samples[i] *= std::min(1.0, (Count(samples) - 1 - i) / (kFadeOutSeconds * kRate));
        // Measured after the fade, so that the scaling below brings the finished sound exactly to
        // `peak`. A length that rounds to no samples, or to one, ends as silent.
        loudest = std::max(loudest, std::abs(samples[i]));
    }
    if (loudest == 0) return Fail("the sound is silent");
    for (double& sample : samples) sample *= peak / loudest;
    return samples;
}

Bytes ToWav(const Samples& samples) {
    // The 36 bytes are "WAVE" (4), the format chunk with its tag and size (24), and the tag and
    // size of the data (8).
    constexpr int kSampleBytes = 2, kHeaderBytesAfterSize = 36, kFormatBytes = 16, kPcm = 1, kChannels = 1;
    Bytes file;
    const auto tag = [&](std::string_view text) { std::ranges::copy(text, std::back_inserter(file)); };
    // Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00.
    const auto number = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const int dataBytes = Count(samples) * kSampleBytes;
    tag("RIFF");
    number(kHeaderBytesAfterSize + dataBytes, 4);
    tag("WAVEfmt ");
    number(kFormatBytes, 4);
    number(kPcm, 2);
    number(kChannels, 2);
    number(kRate, 4);
    number(long{kRate} * kSampleBytes, 4);
    number(kSampleBytes, 2);
    number(long{kSampleBytes} * 8, 2);
    tag("data");
    number(dataBytes, 4);
    // Synthesise keeps samples within -1 to 1, so the products stay within 16 bits.
    for (const double sample : samples) number(std::lround(sample * INT16_MAX), kSampleBytes);
    return file;
}

}  // namespace

Status PackSound(PackJob& job) {
    if (job.Sources.size() != 1) return Fail("a sound is made from one recipe");
    const Path& source = job.Sources.front();
    const auto text = ReadSource(source);
    if (!text) return Failure{text.Error()};
    try {
        const auto samples = Synthesise(json::parse(*text));
        if (!samples) return Refuse(source, 1, "{}", samples.Error());
        return WritePacked(job.Output, ToWav(*samples));
    } catch (const json::parse_error& error) {
        // The parser counts bytes from 1 and LineAt from 0. This handler must stand before the one
        // for json::exception, its base class.
        return Refuse(source, LineAt(*text, error.byte - 1), "{}", error.what());
    } catch (const json::exception& error) {
        return Refuse(source, 1, "{}", error.what());
    }
}

}  // namespace quintrel
