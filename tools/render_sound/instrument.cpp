#include "render_sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "base/decibels.h"
#include "frame/sound_ids/instrument_release.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/note_end.h"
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

// The game lets a note go at its written end. Its sample rings as its instrument does until the longest melody note
// that a song writes, of 3 s, has ended, and then fades out before it blurs the harmony that follows.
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

// Mean power of each step of `stepSeconds` from `fromSeconds` on.
std::vector<double> PowersFrom(const Take& mono, double fromSeconds, double stepSeconds) {
    const std::size_t step = mono.FramesIn(stepSeconds);
    std::vector<double> powers;
    for (std::size_t start = mono.FramesIn(fromSeconds); start + step <= mono.Frames(); start += step) {
        double power = 0;
        for (std::size_t i = start; i < start + step; ++i) power += double{mono.samples[i]} * mono.samples[i];
        powers.push_back(power / static_cast<double>(step));
    }
    return powers;
}

// The seconds in which a let-go note falls NoteEnd::kFallDb below the same note held on: the median over the melody's
// range, read from how long it takes to fall half as far, before the sound font's quietest tail.
double MeasureRelease(Synthesiser& synthesiser) {
    constexpr double kHeldSeconds = 0.5;
    constexpr double kListenSeconds = 2;
    constexpr double kStepSeconds = 0.01;
    constexpr int kVelocity = 100;
    constexpr int kPitchStep = 4;
    constexpr double kMeasuredFallDb = platform::NoteEnd::kFallDb / 2;

    std::vector<double> releases;
    for (int pitch = kLowestMelodyPitch; pitch <= kHighestMelodyPitch; pitch += kPitchStep) {
        const Take held = MixToMono(synthesiser.PlayNote(pitch, kVelocity, 0, kHeldSeconds + kListenSeconds));
        const Take letGo =
            MixToMono(synthesiser.PlayLetGoNote(pitch, kVelocity, kHeldSeconds, kHeldSeconds + kListenSeconds));
        const std::vector<double> heldPowers = PowersFrom(held, kHeldSeconds, kStepSeconds);
        const std::vector<double> letGoPowers = PowersFrom(letGo, kHeldSeconds, kStepSeconds);
        std::size_t step = 0;
        while (step < letGoPowers.size() &&
               base::Decibels(letGoPowers[step]) > base::Decibels(heldPowers[step]) - kMeasuredFallDb)
            ++step;
        releases.push_back((static_cast<double>(step) + 0.5) * kStepSeconds * platform::NoteEnd::kFallDb /
                           kMeasuredFallDb);
    }
    std::ranges::sort(releases);
    return releases[releases.size() / 2];
}

}  // namespace

void RenderInstrument(int program, const std::filesystem::path& folder) {
    Synthesiser synthesiser(kSampleRate, Synthesiser::Space::Dry);
    synthesiser.SelectProgram(program);
    for (SW::FXSound id = SW::kFirstSample; id <= SW::kLastSample; id = id + 1) {
        const SW::SampleInfo sample = *SW::DescribeSample(id);
        Save(RenderSample(synthesiser, sample), folder / (SW::SampleFileName(sample) + ".wav"));
    }
    std::ofstream release(folder / SW::kReleaseFileName);
    release << SW::ReleaseText(MeasureRelease(synthesiser));
    if (!release) throw std::runtime_error("cannot write the release into " + folder.string());
}

}  // namespace render_sound
