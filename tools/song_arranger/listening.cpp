#include "song_arranger/listening.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>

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
// A detector finds an onset within this long after it; past that, the mix after the last tap changes nothing heard.
constexpr long kFoundWithinSamples = kMixRate / 20;
// Silence before the song, as in play, so that its first note is heard coming in.
constexpr long kLeadInSamples = kMixRate / 2;
// The levels of each side of a 16-bit sample.
constexpr float kPcmLevels = 32767;
// What the detectors remember of the song is kept every this many of their hops, about 43 ms.
constexpr std::size_t kMemoryEveryHops = 8;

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

const std::vector<float>& Listener::GainOf(const platform::NoteEnd& end, long length) {
    std::vector<float>& gain = _gains[end.letGoSeconds];
    for (auto since = static_cast<long>(gain.size()); since < length; ++since)
        gain.push_back(static_cast<float>(end.Gain(static_cast<double>(since) / kMixRate)));
    return gain;
}

std::vector<Listener::Placed> Listener::Place(const Score& score, long phase) {
    std::vector<Placed> notes;
    for (const std::vector<Note>* voice : {&score.melody, &score.accompaniment}) {
        for (const Note& note : *voice) {
            const auto end =
                platform::NoteEnd::After((note.end - note.start) * _timeline.SecondsPerTickAt(note.start), _release);
            auto length = static_cast<long>(SampleOf(note.pitch, note.velocity).size());
            if (end.IsLetGo()) {
                length =
                    std::min(length, static_cast<long>(std::ceil((end.letGoSeconds + end.releaseSeconds) * kMixRate)));
            }
            notes.push_back({StartOf(note.start, phase), &note, end, length});
        }
    }
    return notes;
}

long Listener::StartOf(int tick, long phase) const {
    return kLeadInSamples + StartInPlay(_timeline, _rowStarts, tick, kMixRate, phase);
}

std::vector<float> Listener::Mix(const std::vector<Placed>& notes, long from, long to) {
    std::vector<float> mix(static_cast<std::size_t>(to - from));
    for (const auto& [start, note, end, length] : notes) {
        if (start >= to) continue;
        const std::vector<float>& sample = SampleOf(note->pitch, note->velocity);
        const std::vector<float>& gain = GainOf(end, length);
        const float volume = GuitarConverter::GetVelocityToVolume(note->velocity);
        for (long i = std::max(start, from); i < std::min(start + length, to); ++i) {
            const auto since = static_cast<std::size_t>(i - start);
            mix[i - from] += sample[since] * volume * gain[since];
        }
    }
    // As the game records it, in 16 bits. A detector that whitens divides each bin by the loudest it has been, and in
    // the quietest bins that is the noise of the rounding, which the recording has and an exact mix lacks.
    for (float& value : mix) value = std::round(std::clamp(value, -1.0F, 1.0F) * kPcmLevels) / kPcmLevels;
    return mix;
}

void Listener::Remember(const Score& score) {
    const std::vector<Placed> notes = Place(score, 0);
    long to = 0;
    for (const Placed& placed : notes) to = std::max(to, placed.start + placed.length);
    const std::vector<float> mix = Mix(notes, 0, to);
    const onsets::Spectra spectra(mix);
    for (std::size_t d = 0; d < onsets::kDetectors.size(); ++d)
        _memories[d] = onsets::MemoriesOf(spectra, kMixRate, onsets::kDetectors[d], kMemoryEveryHops);
    ++_remembered;
}

const onsets::Memory& Listener::MemoryBefore(std::size_t detector, long sample) const {
    static const onsets::Memory kNone;
    const std::vector<onsets::Memory>& memories = _memories[detector];
    const auto place = static_cast<std::size_t>(sample / onsets::kHop / kMemoryEveryHops);
    return place < memories.size() ? memories[place] : memories.empty() ? kNone : memories.back();
}

void Listener::HearAtPhase(const Score& score, const std::vector<int>& ticks, long phase, std::set<int>& unheard) {
    const std::vector<Placed> notes = Place(score, phase);
    std::vector<long> taps;
    for (const int tick : ticks) taps.push_back(StartOf(tick, phase));
    for (std::size_t first = 0, last = 0; first < taps.size(); first = last) {
        // Taps near each other are heard in one stretch of the mix.
        for (last = first + 1; last < taps.size() && taps[last] - taps[last - 1] < 2 * kHeardBeforeSamples;) ++last;
        const auto undecided = [&] {
            return std::any_of(ticks.begin() + static_cast<long>(first), ticks.begin() + static_cast<long>(last),
                               [&](int tick) { return !unheard.contains(tick); });
        };
        if (!undecided()) continue;
        const long from = std::max(0L, taps[first] - kHeardBeforeSamples);
        const long to = taps[last - 1] + kHeardAfterSamples;
        // The stretch is known by the notes that sound in it, in the order they are mixed, and by what the detectors
        // remember of the song before it.
        std::vector<long> heard(taps.begin() + static_cast<long>(first), taps.begin() + static_cast<long>(last));
        for (long& tap : heard) tap -= from;
        Stretch stretch{from, to, _remembered, heard, {}};
        for (const Placed& placed : notes) {
            if (placed.start < to && placed.start + placed.length > from) {
                stretch.notes.push_back(
                    {placed.start, placed.note->pitch, placed.note->velocity, placed.end.letGoSeconds});
            }
        }
        auto& onsetsOf = _heard[std::move(stretch)];
        const auto heardUntil = static_cast<std::size_t>(
            std::min(to - from, heard.back() + std::lround(onsets::kReachSeconds * kMixRate) + kFoundWithinSamples));
        // Only a stretch of one tap is kept to be heard again.
        Kept& kept = _kept[phase];
        const bool keep = last == first + 1;
        const bool again =
            keep && kept.spectra && kept.from == from && kept.tap == heard.front() && kept.remembered == _remembered;
        std::vector<float> mix;
        std::optional<onsets::Spectra> spectra;
        // A tap missed by one detector is not heard, so the costlier ones listen only while some tap is still in doubt.
        for (std::size_t d = 0; d < onsets::kDetectors.size() && undecided(); ++d) {
            const onsets::Detector detector = onsets::kDetectors[d];
            if (!onsetsOf[d]) {
                if (!spectra) {
                    mix = Mix(notes, from, to);
                    const std::span<const float> heardMix = std::span(mix).first(heardUntil);
                    if (again) {
                        const auto bits = [](float sample) { return std::bit_cast<std::uint32_t>(sample); };
                        const auto sameSamples = static_cast<std::size_t>(
                            std::ranges::mismatch(mix, kept.mix, {}, bits, bits).in1 - mix.begin());
                        spectra.emplace(heardMix, *kept.spectra, onsets::HopsWithin(sameSamples));
                        for (std::size_t& same : kept.sameHops) same = std::min(same, onsets::HopsWithin(sameSamples));
                    } else {
                        spectra.emplace(heardMix);
                        kept.hearings = {};
                    }
                }
                const onsets::Hearing* before = again && kept.hearings[d] ? &*kept.hearings[d] : nullptr;
                onsets::Hearing hearing =
                    onsets::Hear(*spectra, kMixRate, detector, kClearly * onsets::DefaultThreshold(detector),
                                 &MemoryBefore(d, from + onsets::kStretchHeardFrom), heard, before, kept.sameHops[d]);
                onsetsOf[d] = hearing.onsets;
                if (keep) {
                    kept.hearings[d] = std::move(hearing);
                    kept.sameHops[d] = spectra->Hops();
                }
            }
            for (const std::size_t i : onsets::Unheard(heard, *onsetsOf[d], kMixRate)) unheard.insert(ticks[first + i]);
        }
        if (keep && spectra) {
            kept.from = from;
            kept.tap = heard.front();
            kept.remembered = _remembered;
            kept.mix = std::move(mix);
            kept.spectra = std::move(spectra);
        }
    }
}

std::vector<int> Listener::Unheard(const Score& score, const std::vector<int>& ticks) {
    std::set<int> unheard;
    for (int phase = 0; phase < kPhases; ++phase) {
        HearAtPhase(score, ticks, phase * kMixRate / kFramesPerSecond / kPhases, unheard);
    }
    return {unheard.begin(), unheard.end()};
}

std::vector<int> Listener::RoughlyUnheard(const Score& score, const std::vector<int>& ticks) {
    std::set<int> unheard;
    HearAtPhase(score, ticks, 0, unheard);
    return {unheard.begin(), unheard.end()};
}

}  // namespace songs
