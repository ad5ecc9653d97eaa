#include "song_arranger/accents.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/sound_file.h"
#include "play/midi/converter/guitar_converter.h"

namespace songs {
namespace {

using MIDI::GuitarConverter;

constexpr double kWindowSeconds = 0.05;
// The loudest fill note: the converter plays it at 0.9, just below the melody's 1.
constexpr int kLoudestVelocity = 119;
// A fill note starts this much above what rings of the melody, so that it is heard as a new note...
constexpr double kAboveMelodyDb = 6;
// ...but while it rings it stays within this of the melody note written to sound.
constexpr double kOverMelodyDb = 6;
constexpr double kRingingSeconds = 1.5;
constexpr int kStepTicks = 20;

bool StartsAt(const Note& note, int tick) {
    return note.start == tick;
}

// Below 100 the volume is the velocity in hundredths, and the sample's band goes with it; only a few in the 80s are
// played at 0.8 or 1.
int VelocityFor(double volume, int softest) {
    if (volume >= GuitarConverter::GetVelocityToVolume(kLoudestVelocity)) return kLoudestVelocity;
    int velocity = static_cast<int>(volume * 100);
    if (velocity > 80 && velocity <= 90) velocity = 80;
    return std::max(velocity, softest);
}

}  // namespace

double SampleLevels::Level(int pitch, int velocity, double seconds) {
    const auto sample = SW::DescribeSample(GuitarConverter::GetFXSound(pitch, velocity));
    if (!sample) throw std::runtime_error("no sample for pitch " + std::to_string(pitch));
    const std::filesystem::path file = _folder / (SW::SampleFileName(*sample) + ".wav");
    auto found = _energies.find(file);
    if (found == _energies.end()) {
        const auto pcm = platform::ReadSoundFile(file);
        if (!pcm) throw std::runtime_error("cannot read " + file.string());
        Energy energy{{0}, static_cast<double>(pcm->sampleRate)};
        for (std::size_t i = 0; i + pcm->channels <= pcm->samples.size(); i += pcm->channels) {
            double mono = 0;
            for (int channel = 0; channel < pcm->channels; ++channel) mono += pcm->samples[i + channel] / 32768.0;
            mono /= pcm->channels;
            energy.sums.push_back(energy.sums.back() + mono * mono);
        }
        found = _energies.emplace(file, std::move(energy)).first;
    }
    const auto& [sums, rate] = found->second;
    const auto at = [&](double time) {
        return std::min<std::size_t>(sums.size() - 1, static_cast<std::size_t>(std::max(time, 0.0) * rate));
    };
    const double power = (sums[at(seconds + kWindowSeconds)] - sums[at(seconds)]) / (kWindowSeconds * rate);
    const double volume = GuitarConverter::GetVelocityToVolume(velocity);
    return 10 * std::log10(std::max(power * volume * volume, 1e-20));
}

namespace {

// The latest melody note that is written to sound at `tick`.
const Note* SungAt(const Score& score, int tick) {
    const Note* sung = nullptr;
    for (const Note& note : score.melody) {
        if (note.start <= tick && note.end > tick && (!sung || note.start > sung->start)) sung = &note;
    }
    return sung;
}

}  // namespace

void AccentAccompanimentTaps(Score& score, const std::vector<Row>& rows, SampleLevels& levels) {
    const double secondsPerTick = score.microsecondsPerQuarter / 1e6 / kTicksPerQuarter;
    const auto seconds = [&](int ticks) { return ticks * secondsPerTick; };
    for (const Row& row : rows) {
        if (std::ranges::any_of(score.melody, [&](const Note& note) { return StartsAt(note, row.start); })) continue;
        Note* lead = nullptr;
        for (Note& note : score.accompaniment) {
            if (StartsAt(note, row.start) && (!lead || note.pitch > lead->pitch)) lead = &note;
        }
        // The melody is sorted by start, its highest note first.
        const Note* rings = nullptr;
        for (const Note& note : score.melody) {
            if (note.start < row.start && (!rings || note.start > rings->start)) rings = &note;
        }
        if (!lead || !rings) continue;
        const double fullDb = levels.Level(lead->pitch, kLoudestVelocity, 0);
        const double ringsDb = levels.Level(rings->pitch, rings->velocity, seconds(row.start - rings->start)) - fullDb;
        double gainDb = ringsDb + kAboveMelodyDb;
        const int until = row.start + static_cast<int>(kRingingSeconds / secondsPerTick);
        for (int tick = row.start; tick < until; tick += kStepTicks) {
            const Note* sung = SungAt(score, tick);
            if (!sung) continue;
            const double melodyDb = levels.Level(sung->pitch, sung->velocity, seconds(tick - sung->start));
            const double fillDb = levels.Level(lead->pitch, kLoudestVelocity, seconds(tick - row.start));
            gainDb = std::min(gainDb, melodyDb + kOverMelodyDb - fillDb);
        }
        const double volume = GuitarConverter::GetVelocityToVolume(kLoudestVelocity) * std::pow(10, gainDb / 20);
        lead->velocity = VelocityFor(volume, lead->velocity);
    }
}

}  // namespace songs
