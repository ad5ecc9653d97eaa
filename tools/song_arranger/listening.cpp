#include "song_arranger/listening.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "onsets/onsets.h"
#include "platform/audio/sound_file.h"
#include "play/midi/converter/guitar_converter.h"
#include "song_arranger/sample_levels.h"

namespace songs {
namespace {

using MIDI::GuitarConverter;

// As the game mixes.
constexpr int kMixRate = 48000;
// Above the detector's own threshold of 0.18, so that a note heard here is still heard in the game's mix, whose timing
// and resampling differ a little.
constexpr double kClearlyHeardThreshold = 0.41;

}  // namespace

const std::vector<float>& Listener::SampleOf(int pitch, int velocity) {
    const std::filesystem::path file = SampleFile(_folder, pitch, velocity);
    if (const auto found = _samples.find(file); found != _samples.end()) return found->second;
    const auto pcm = platform::ReadSoundFile(file);
    if (!pcm || pcm->channels != 1 || pcm->samples.size() < 2) throw std::runtime_error("cannot read " + file.string());
    const double step = static_cast<double>(pcm->sampleRate) / kMixRate;
    std::vector<float> resampled(static_cast<std::size_t>(static_cast<double>(pcm->samples.size() - 1) / step));
    for (std::size_t i = 0; i < resampled.size(); ++i) {
        const double at = static_cast<double>(i) * step;
        const auto before = static_cast<std::size_t>(at);
        const double share = at - static_cast<double>(before);
        resampled[i] =
            static_cast<float>((pcm->samples[before] * (1 - share) + pcm->samples[before + 1] * share) / 32768);
    }
    return _samples.emplace(file, std::move(resampled)).first->second;
}

std::vector<int> Listener::Unheard(const Score& score, const std::vector<int>& ticks) {
    const auto at = [&](int tick) { return std::lround(_timeline.Seconds(tick) * kMixRate); };
    std::vector<float> mix;
    for (const std::vector<Note>* voice : {&score.melody, &score.accompaniment}) {
        for (const Note& note : *voice) {
            const std::vector<float>& sample = SampleOf(note.pitch, note.velocity);
            const float volume = GuitarConverter::GetVelocityToVolume(note.velocity);
            const auto start = static_cast<std::size_t>(at(note.start));
            mix.resize(std::max(mix.size(), start + sample.size()));
            for (std::size_t i = 0; i < sample.size(); ++i) mix[start + i] += sample[i] * volume;
        }
    }
    std::vector<long> taps;
    for (const int tick : ticks) taps.push_back(at(tick));
    std::vector<int> unheard;
    for (const std::size_t i : onsets::Unheard(taps, onsets::Find(mix, kMixRate, kClearlyHeardThreshold), kMixRate)) {
        unheard.push_back(ticks[i]);
    }
    return unheard;
}

}  // namespace songs
