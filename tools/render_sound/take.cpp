/*
 * Measures and edits takes in place, and reads and writes them as sound files. Lengths in seconds
 * become whole frames through FramesIn, and times the channel count they become places in the
 * interleaved samples, so that cuts never split a frame. The level edits measure the whole take
 * first and then scale it by a single gain, while the trims and fades go through ScaleFrame, which
 * keeps the channels of a frame in balance.
 */
#include "render_sound/take.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <numeric>
#include <span>
#include <stdexcept>

#include <sndfile.h>

#include "platform/audio/loudness.h"

namespace render_sound {
namespace {

float PeakOf(const Take& take) {
    float peak = 0;
    for (const float sample : take.samples) peak = std::max(peak, std::abs(sample));
    // The floor is 80 dB below full scale. It lets callers divide by the peak, and assures
    // TrimToAttack of finding a sample over its threshold.
    if (peak < 1e-4f) throw std::runtime_error("nothing sounds");
    return peak;
}

// The ear judges loudness over about this long.
constexpr double kMomentSeconds = 0.15;

// The greatest RMS over a sliding window, with all channels counted together. Each step adds one
// sample and drops the one that leaves the window. A take shorter than the window is still divided
// by the full window: a steady 0.5 lasting a quarter of it measures 0.25.
float LoudestMomentOf(const Take& take) {
    const std::size_t window = take.FramesIn(kMomentSeconds) * take.channels;
    double energy = 0, greatest = 0;
    for (std::size_t i = 0; i < take.samples.size(); ++i) {
        energy += take.samples[i] * take.samples[i];
        if (i >= window) energy -= take.samples[i - window] * take.samples[i - window];
        greatest = std::max(greatest, energy);
    }
    return static_cast<float>(std::sqrt(greatest / static_cast<double>(window)));
}

float LevelDbAt(const Take& take, double seconds) {
    const auto moment =
        std::span(take.samples)
            .subspan(take.FramesIn(seconds) * take.channels, take.FramesIn(kMomentSeconds) * take.channels);
    // This is a sum and not a mean, so it has meaning only as a difference between two moments of
    // equal length. The tiny starting value keeps the logarithm finite in silence.
    return 10 * std::log10(std::inner_product(moment.begin(), moment.end(), moment.begin(), 1e-12f));
}

void ScaleFrame(Take& take, std::size_t frame, float gain) {
    for (int channel = 0; channel < take.channels; ++channel) take.samples[frame * take.channels + channel] *= gain;
}

}  // namespace

std::size_t Take::FramesIn(double seconds) const {
    return std::lround(seconds * sampleRate);
}

Take MixToMono(const Take& stereo) {
    Take mono{stereo.sampleRate, 1, std::vector<float>(stereo.Frames())};
    // The channels are summed and not averaged, so 0.7 in both gives 1.4. The input must have
    // exactly two channels.
    for (std::size_t i = 0; i < mono.samples.size(); ++i)
        mono.samples[i] = stereo.samples[2 * i] + stereo.samples[2 * i + 1];
    return mono;
}

void TrimToAttack(Take& take) {
    constexpr float kAttackShareOfPeak = 0.12f;
    constexpr double kLeadInSeconds = 0.001;

    const float threshold = PeakOf(take) * kAttackShareOfPeak;
    const auto loud = std::ranges::find_if(take.samples, [&](float sample) { return std::abs(sample) >= threshold; });
    const std::size_t attack = (loud - take.samples.begin()) / take.channels;
    // With the attack at frame 1000 and 44100 Hz, 44 frames of lead-in stay and 956 go. The ramp
    // over them starts at 0 and avoids a click, while the attack itself keeps its full level. An
    // attack at frame 0 needs neither cut nor ramp.
    const std::size_t leadIn = std::min(attack, take.FramesIn(kLeadInSeconds));
    take.samples.erase(take.samples.begin(), take.samples.begin() + (attack - leadIn) * take.channels);
    for (std::size_t frame = 0; frame < leadIn; ++frame) ScaleFrame(take, frame, static_cast<float>(frame) / leadIn);
}

void ShapeDecay(Take& take, float fallDb) {
    constexpr double kSpanSeconds = 0.5;
    constexpr float kGreatestBendDb = 9;

    // The second moment ends 0.65 s in, so the take must be at least that long.
    const float ownFallDb = LevelDbAt(take, 0) - LevelDbAt(take, kSpanSeconds);
    const float bendDb = std::clamp(ownFallDb - fallDb, -kGreatestBendDb, kGreatestBendDb);
    const std::size_t span = take.FramesIn(kSpanSeconds);
    // A take that falls 20 dB where 14 are wanted is bent by +6 dB: its gain climbs to about 2
    // over the span and then holds. One that falls 5 where 12 are wanted gets -7 dB, and goes on
    // sinking at that rate after the span.
    const double step = std::pow(10.0, bendDb / 20.0 / span);
    double gain = 1;
    for (std::size_t frame = 0; frame < take.Frames(); ++frame) {
        // A lift goes no further, or it would bring up the recording's noise.
        if (frame < span || step < 1) gain *= step;
        ScaleFrame(take, frame, static_cast<float>(gain));
    }
}

void FadeOutAt(Take& take, double seconds, double fadeSeconds) {
    // A take shorter than this is filled up with silence.
    take.samples.resize(take.FramesIn(seconds) * take.channels);
    const std::size_t fadeFrames = std::min(take.FramesIn(fadeSeconds), take.Frames());
    // In an empty take this wraps around, but then fadeFrames is 0 and the loop does not run.
    const std::size_t last = take.Frames() - 1;
    for (std::size_t left = 0; left < fadeFrames; ++left) {
        // Counted back from the end, a fade of 4 frames has gains of 0, 0.15, 0.5 and 0.85.
        ScaleFrame(take, last - left, 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * left / fadeFrames));
    }
}

void FoldIntoLoop(Take& take, double seconds) {
    const std::size_t length = take.FramesIn(seconds) * take.channels;
    // A tail longer than the loop wraps around as often as it needs. With a stereo loop of 8
    // samples, sample 19 lands on 3, still in the right channel, as the length is a whole number
    // of frames. That length must not be 0.
    for (std::size_t i = length; i < take.samples.size(); ++i) take.samples[i % length] += take.samples[i];
    take.samples.resize(length);
}

void Normalise(Take& take, float levelDb, float greatestPeak) {
    // The smaller gain wins. For -20 dB, an RMS of 0.05 asks for a gain of 2, but a peak of 0.6
    // under a limit of 0.9 allows 1.5, so the take ends near -22.5 dB.
    const float gain = std::min(greatestPeak / PeakOf(take), std::pow(10.0f, levelDb / 20) / LoudestMomentOf(take));
    for (float& sample : take.samples) sample *= gain;
}

void NormaliseLoudness(Take& take, float loudnessDb, float greatestPeak) {
    const double measured = platform::KWeightedLoudness(take.samples, take.channels, take.sampleRate);
    const float gain =
        std::min(greatestPeak / PeakOf(take), static_cast<float>(std::pow(10.0, (loudnessDb - measured) / 20)));
    for (float& sample : take.samples) sample *= gain;
}

Take Load(const std::filesystem::path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> input(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    // There is no handle after a failed open, and a null one asks the library for that error.
    if (!input) throw std::runtime_error("cannot read " + file.string() + ": " + sf_strerror(nullptr));
    Take take{info.samplerate, info.channels, std::vector<float>(info.frames * info.channels)};
    if (sf_readf_float(input.get(), take.samples.data(), info.frames) != info.frames) {
        throw std::runtime_error("cannot read all of " + file.string());
    }
    return take;
}

void Save(const Take& take, const std::filesystem::path& file) {
    // A bare file name has an empty parent, which names no folder to make.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    SF_INFO info{.samplerate = take.sampleRate, .channels = take.channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> output(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    const sf_count_t count = std::ssize(take.samples);
    if (!output || sf_write_float(output.get(), take.samples.data(), count) != count) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(output.get()));
    }
}

}  // namespace render_sound
