/*
 * Makes sine tones as WAV files, renders stretches of the mix and reduces samples to one figure.
 * SettledPeak renders through Listen, so measuring moves the mix on. ToFloats brings 16-bit
 * samples to the scale that Peak and Rms share with the mix.
 */
#include "support/reading/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace support {

using platform::Mixer;

void WriteTone(const std::filesystem::path& file, float seconds, float amplitude, int channels) {
    constexpr int kFramesInPeriod = 100;
    std::vector<float> samples(std::lround(seconds * Mixer::kSampleRate) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Dividing by the channels gives the frame, so all channels carry the same wave: in
        // stereo, samples 6 and 7 are both frame 3.
        const std::size_t phase = i / channels % kFramesInPeriod;
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * phase / kFramesInPeriod);
    }
    platform::WavWriter::Create(file, Mixer::kSampleRate, channels).value().Write(samples);
}

std::vector<float> Listen(Mixer& mixer, float seconds) {
    std::vector<float> samples(std::lround(seconds * Mixer::kSampleRate) * Mixer::kChannels);
    mixer.Commit();
    mixer.Render(samples);
    return samples;
}

float SettledPeak(Mixer& mixer) {
    // A change of volume glides over one block, whose end leaves the limiter in the next.
    for (int block = 0; block < 2; ++block) Listen(mixer, 0.0125f);
    return Peak(Listen(mixer, 0.025f));
}

std::vector<float> ToFloats(const platform::Pcm& pcm) {
    std::vector<float> samples(pcm.samples.size());
    // -32768 becomes -1, and 32767 falls just short of 1.
    std::ranges::transform(pcm.samples, samples.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // Needs at least one sample, as 0 / 0 is not a number.
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

}  // namespace support
