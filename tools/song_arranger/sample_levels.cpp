/*
 * Finds the sample file of a note and measures its loudness over time. A sample is read once and
 * kept as running sums of its squared amplitude, so that the power of any window is one
 * subtraction. The note's volume and its fading after it is let go are applied to that afterwards,
 * so notes of different lengths share the sums.
 */
#include "song_arranger/sample_levels.h"

#include <algorithm>
#include <stdexcept>

#include "frame/sound_ids/instrument_release.h"
#include "frame/sound_ids/instrument_samples.h"
#include "platform/audio/sound_file.h"
#include "play/midi/converter/guitar_converter.h"

namespace songs {
namespace {

using MIDI::GuitarConverter;

constexpr double kWindowSeconds = 0.05;

}  // namespace

// This only names the file; whether it can be read shows when a caller opens it.
std::filesystem::path SampleFile(const std::filesystem::path& folder, int pitch, int velocity) {
    const auto sample = SW::DescribeSample(GuitarConverter::GetFXSound(pitch, velocity));
    if (!sample) throw std::runtime_error("no sample for pitch " + std::to_string(pitch));
    return folder / (SW::SampleFileName(*sample) + ".wav");
}

float ReleaseIn(const std::filesystem::path& folder) {
    const auto release = SW::ReadReleaseIn(folder);
    if (!release) throw std::runtime_error("no release in " + folder.string());
    return static_cast<float>(*release);
}

// Kept by sound, so velocities that play the same sample share an entry. The reference stays valid
// as others are added to the map.
const SampleLevels::Energy& SampleLevels::EnergyOf(int pitch, int velocity) {
    const SW::FXSound sound = GuitarConverter::GetFXSound(pitch, velocity);
    if (const auto found = _energies.find(sound); found != _energies.end()) return found->second;
    const std::filesystem::path file = SampleFile(_folder, pitch, velocity);
    const auto pcm = platform::ReadSoundFile(file);
    if (!pcm) throw std::runtime_error("cannot read " + file.string());
    // The leading 0 makes sums[i] the energy of the first i frames: frames of 0.5 and -0.5 give 0,
    // 0.25, 0.5.
    Energy energy{{0}, static_cast<double>(pcm->sampleRate)};
    for (std::size_t i = 0; i + pcm->channels <= pcm->samples.size(); i += pcm->channels) {
        double mono = 0;
        for (int channel = 0; channel < pcm->channels; ++channel) mono += pcm->samples[i + channel] / 32768.0;
        mono /= pcm->channels;
        energy.sums.push_back(energy.sums.back() + mono * mono);
    }
    return _energies.emplace(sound, std::move(energy)).first->second;
}

double SampleLevels::Power(int pitch, int velocity, double seconds, const platform::NoteEnd& end) {
    const auto& [sums, rate] = EnergyOf(pitch, velocity);
    // Times past the sample's end fall on the last sum, so what a window has beyond it counts as
    // silence.
    const auto at = [&](double time) {
        return std::min<std::size_t>(sums.size() - 1, static_cast<std::size_t>(std::max(time, 0.0) * rate));
    };
    const double power = (sums[at(seconds + kWindowSeconds)] - sums[at(seconds)]) / (kWindowSeconds * rate);
    // The gain is taken at the middle of the window, and squared below because power grows with
    // the square of amplitude.
    const double gain = GuitarConverter::GetVelocityToVolume(velocity) * end.Gain(seconds + kWindowSeconds / 2);
    return power * gain * gain;
}

double SampleLevels::Seconds(int pitch, int velocity, const platform::NoteEnd& end) {
    const Energy& energy = EnergyOf(pitch, velocity);
    return std::min(static_cast<double>(energy.sums.size() - 1) / energy.rate,
                    static_cast<double>(end.letGoSeconds) + end.releaseSeconds);
}

}  // namespace songs
