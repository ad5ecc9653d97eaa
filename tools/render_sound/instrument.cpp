#include "render_sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "frame/sound_ids/instrument_samples.h"
#include "render_sound/synthesiser.h"

namespace render_sound {
namespace {

// Neither instrument has anything to say above 16 kHz.
constexpr int kSampleRate = 32000;
constexpr float kSampleLevelDb = -21;
constexpr float kSamplePeak = 0.45f;

constexpr int kLowestMelodyPitch = 36;
constexpr int kHighestMelodyPitch = 96;

// From 0 at the bottom of the melody's range to 1 at its top.
float HeightOf(int pitch) {
    return static_cast<float>(std::max(pitch - kLowestMelodyPitch, 0)) / (kHighestMelodyPitch - kLowestMelodyPitch);
}

// The game never damps a note, so each rings as its instrument does until the longest melody note that a song writes,
// of 3 s, has ended, and then fades out before it blurs the harmony that follows.
constexpr double kRingingSeconds = 3.2;
constexpr double kFadeSeconds = 0.3;

// Left to the sound font, the bass would ring on far above the melody, and neighbouring notes would differ.
float EarlyFallDb(int pitch) {
    return std::lerp(6.0f, 12.0f, HeightOf(pitch));
}

// How far the fundamental lies above the pitch, from the turn of its phase between overlapping windows.
double CentsSharp(const Take& mono, int pitch) {
    constexpr double kTurn = 2 * std::numbers::pi;
    constexpr double kPeriodsInWindow = 12;
    const double step = kTurn * 440 * std::exp2((pitch - 69) / 12.0) / mono.sampleRate;
    const auto hop = static_cast<std::size_t>(kPeriodsInWindow / 2 * kTurn / step);

    std::vector<std::complex<double>> kernel(2 * hop);
    for (std::size_t i = 0; i < kernel.size(); ++i) {
        kernel[i] = std::polar(1 - std::cos(kTurn * i / kernel.size()), -step * i);
    }
    std::complex<double> previous, turn;
    for (std::size_t start = 0; start + kernel.size() <= mono.Frames(); start += hop) {
        std::complex<double> phasor;
        for (std::size_t i = 0; i < kernel.size(); ++i) phasor += kernel[i] * double{mono.samples[start + i]};
        turn += phasor * std::conj(previous);
        previous = phasor;
    }
    const double excessStep = std::arg(turn * std::polar(1.0, -step * hop)) / hop;
    return 1200 * std::log2(1 + excessStep / step);
}

Take RenderSample(Synthesiser& synthesiser, const SW::SampleInfo& sample) {
    constexpr double kTuningSeconds = 0.6;
    // Some of the sound font's notes begin late.
    constexpr double kSpareSeconds = 0.05;
    constexpr int kSoftestVelocity = 81;

    const int velocity = (std::max(sample.band.lowest, kSoftestVelocity) + sample.band.highest) / 2;
    const auto play = [&](double detuneCents, double seconds) {
        return MixToMono(synthesiser.PlayNote(sample.pitch, velocity, detuneCents, seconds));
    };
    // The notes below the melody's range have too little fundamental to be tuned by it.
    const double sharp = sample.pitch < kLowestMelodyPitch ? 0 : CentsSharp(play(0, kTuningSeconds), sample.pitch);

    Take take = play(-sharp, kRingingSeconds + kSpareSeconds);
    TrimToAttack(take);
    ShapeDecay(take, EarlyFallDb(sample.pitch));
    FadeOutAt(take, kRingingSeconds, kFadeSeconds);
    Normalise(take, kSampleLevelDb, kSamplePeak);
    return take;
}

}  // namespace

void RenderInstrument(int program, const std::filesystem::path& folder) {
    Synthesiser synthesiser(kSampleRate, Synthesiser::Space::Dry);
    synthesiser.SelectProgram(program);
    for (SW::FXSound id = SW::kFirstSample; id <= SW::kLastSample; id = id + 1) {
        const SW::SampleInfo sample = *SW::DescribeSample(id);
        Save(RenderSample(synthesiser, sample), folder / (SW::SampleFileName(sample) + ".wav"));
    }
}

}  // namespace render_sound
