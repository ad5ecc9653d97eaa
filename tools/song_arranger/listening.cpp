#include "song_arranger/listening.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "base/files.h"
#include "frame/sound_ids/instrument_release.h"
#include "onsets/onsets.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_file.h"
#include "platform/host/headless_host.h"
#include "play/chart_format/guitar_json_data.h"
#include "play/midi/converter/guitar_converter.h"
#include "song_arranger/sample_levels.h"

namespace songs {
namespace {

using MIDI::GuitarConverter;
using SW::kTileTicks;

// As the game mixes, and as auto-play plays it.
constexpr int kMixRate = platform::Mixer::kSampleRate;
constexpr int kFramesPerSecond = platform::HeadlessHost::kFramesPerSecond;
// Where the game's frames fall against the song shifts with its tempo steps, and a note that is barely heard is heard
// or not by chance of where they fall: the song is heard with them at this many places within a frame, and a tap counts
// as heard only if it is at all of them...
constexpr int kPhases = 8;
// ...by every detector, each at a threshold this far above its own, so that the tap is a new note that stands out, not
// one at the edge of a detector.
constexpr double kClearly = 1.5;
// A tap is heard in a stretch of the mix from this long before it, which the detectors hear it in as they do in the
// whole song...
constexpr long kHeardBeforeSamples = 2L * kMixRate;
// ...to past where its onset can be found.
constexpr long kHeardAfterSamples = kMixRate / 4;
// Silence before the song, as in play, so that its first note is heard coming in.
constexpr long kLeadInSamples = kMixRate / 2;

// The four-point cubic spline through the samples about `at`, as the game's mixer resamples.
double Resample(const std::vector<std::int16_t>& samples, double at) {
    const auto k = static_cast<std::size_t>(at);
    const auto sample = [&](std::size_t i) { return i < samples.size() ? samples[i] / 32768.0 : 0.0; };
    const double mu = at - static_cast<double>(k);
    const double mu2 = mu * mu;
    const double mu3 = mu2 * mu;
    return (k > 0 ? sample(k - 1) : 0.0) * (-0.5 * mu3 + mu2 - 0.5 * mu) + sample(k) * (1.5 * mu3 - 2.5 * mu2 + 1) +
           sample(k + 1) * (-1.5 * mu3 + 2 * mu2 + 0.5 * mu) + sample(k + 2) * (0.5 * mu3 - 0.5 * mu2);
}

}  // namespace

long StartInPlay(const Timeline& timeline, const std::vector<int>& rowStarts, int tick, int rate, long phase) {
    const double frame = static_cast<double>(rate) / kFramesPerSecond;
    const auto framesBetween = [&](int from, int to) {
        return std::ceil((timeline.Seconds(to) - timeline.Seconds(from)) * rate / frame - 1e-6);
    };
    const auto after = std::ranges::upper_bound(rowStarts, tick);
    const int tile = after == rowStarts.begin() ? tick : *(after - 1);
    const int eighth = tile + (tick - tile) / kTileTicks * kTileTicks;
    double frames = std::ceil((timeline.Seconds(tile) * rate - static_cast<double>(phase)) / frame - 1e-6);
    if (eighth > tile) frames += framesBetween(tile, eighth) - 1;
    frames += framesBetween(eighth, tick);
    return std::lround(frames * frame) + phase;
}

float ReleaseIn(const std::filesystem::path& folder) {
    const auto text = base::ReadFile(folder / SW::kReleaseFileName);
    const auto release = text ? SW::ReadRelease(*text) : std::nullopt;
    if (!release) throw std::runtime_error("no release in " + folder.string());
    return static_cast<float>(*release);
}

Listener::Listener(std::filesystem::path folder, const Timeline& timeline, std::vector<int> rowStarts)
    : _folder(std::move(folder)), _timeline(timeline), _rowStarts(std::move(rowStarts)), _release(ReleaseIn(_folder)) {
    std::ranges::sort(_rowStarts);
}

const std::vector<float>& Listener::SampleOf(int pitch, int velocity) {
    const std::filesystem::path file = SampleFile(_folder, pitch, velocity);
    if (const auto found = _samples.find(file); found != _samples.end()) return found->second;
    const auto pcm = platform::ReadSoundFile(file);
    if (!pcm || pcm->channels != 1 || pcm->samples.size() < 2) throw std::runtime_error("cannot read " + file.string());
    const double step = static_cast<double>(pcm->sampleRate) / kMixRate;
    std::vector<float> resampled(static_cast<std::size_t>(static_cast<double>(pcm->samples.size() - 1) / step));
    for (std::size_t i = 0; i < resampled.size(); ++i)
        resampled[i] = static_cast<float>(Resample(pcm->samples, static_cast<double>(i) * step));
    return _samples.emplace(file, std::move(resampled)).first->second;
}

std::vector<int> Listener::UnheardAtPhase(const Score& score, const std::vector<int>& ticks, long phase) {
    const auto at = [&](int tick) {
        return kLeadInSamples + StartInPlay(_timeline, _rowStarts, tick, kMixRate, phase);
    };
    // Each note where it starts in the mix, and where it is let go.
    struct Placed {
        long start;
        const Note* note;
        platform::NoteEnd end;
    };
    std::vector<Placed> notes;
    for (const std::vector<Note>* voice : {&score.melody, &score.accompaniment}) {
        for (const Note& note : *voice) {
            const platform::NoteEnd end{
                static_cast<float>((note.end - note.start) * _timeline.SecondsPerTickAt(note.start)), _release};
            notes.push_back({at(note.start), &note, end});
        }
    }
    std::vector<long> taps;
    for (const int tick : ticks) taps.push_back(at(tick));
    std::set<int> unheard;
    for (std::size_t first = 0, last = 0; first < taps.size(); first = last) {
        // Taps near each other are heard in one stretch of the mix.
        for (last = first + 1; last < taps.size() && taps[last] - taps[last - 1] < 2 * kHeardBeforeSamples;) ++last;
        const long from = std::max(0L, taps[first] - kHeardBeforeSamples);
        const long to = taps[last - 1] + kHeardAfterSamples;
        std::vector<float> mix(static_cast<std::size_t>(to - from));
        for (const auto& [start, note, end] : notes) {
            if (start >= to) continue;
            const std::vector<float>& sample = SampleOf(note->pitch, note->velocity);
            const float volume = GuitarConverter::GetVelocityToVolume(note->velocity);
            const auto length =
                std::min(static_cast<long>(sample.size()),
                         static_cast<long>(std::ceil((end.letGoSeconds + end.releaseSeconds) * kMixRate)));
            for (long i = std::max(start, from); i < std::min(start + length, to); ++i) {
                const auto since = static_cast<std::size_t>(i - start);
                mix[i - from] +=
                    sample[since] * volume * static_cast<float>(end.Gain(static_cast<double>(since) / kMixRate));
            }
        }
        std::vector<long> heard(taps.begin() + static_cast<long>(first), taps.begin() + static_cast<long>(last));
        for (long& tap : heard) tap -= from;
        for (const onsets::Detector detector : onsets::kDetectors) {
            const auto found = onsets::Find(mix, kMixRate, detector, kClearly * onsets::DefaultThreshold(detector));
            for (const std::size_t i : onsets::Unheard(heard, found, kMixRate)) unheard.insert(ticks[first + i]);
        }
    }
    return {unheard.begin(), unheard.end()};
}

std::vector<int> Listener::Unheard(const Score& score, const std::vector<int>& ticks) {
    std::set<int> unheard;
    for (int phase = 0; phase < kPhases; ++phase) {
        const long shift = phase * kMixRate / kFramesPerSecond / kPhases;
        for (const int tick : UnheardAtPhase(score, ticks, shift)) unheard.insert(tick);
    }
    return {unheard.begin(), unheard.end()};
}

std::vector<int> Listener::RoughlyUnheard(const Score& score, const std::vector<int>& ticks) {
    return UnheardAtPhase(score, ticks, 0);
}

}  // namespace songs
