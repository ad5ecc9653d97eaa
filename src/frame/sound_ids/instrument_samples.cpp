/*
 * Maps pitch and velocity to sample ids and back by arithmetic over a few runs of consecutive ids.
 * SampleFor and DescribeSample use the same layout in opposite directions: pitch by pitch, and
 * band by band within a pitch. The run table must therefore agree with the order of the FXSound
 * members. The name functions then build file and member names from a described sample.
 */
#include "frame/sound_ids/instrument_samples.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace SW {
namespace {

constexpr VelocityBand kSingleBand[] = {{0, 127}};
constexpr VelocityBand VELOCITY_E0_VALUE[] = {{0, 100}, {101, 110}, {111, 120}, {121, 127}};
// For the lowest and highest notes of both instruments.
constexpr VelocityBand VELOCITY_PIANO_VALUE[] = {{81, 82}, {89, 90}, {101, 110}, {111, 120}};
constexpr VelocityBand VELOCITY_DEFAULT_VALUE[] = {{81, 82},   {83, 84},   {85, 86},   {87, 88},   {89, 90},  {91, 100},
                                                   {101, 110}, {111, 120}, {121, 123}, {124, 126}, {127, 127}};

// Neighbouring pitches whose samples have consecutive ids, band by band.
struct SampleRun {
    // The id of the lowest pitch's first band; the other ids of the run are counted from here.
    FXSound first;
    int lowestPitch;
    int highestPitch;
    std::span<const VelocityBand> bands;
};

constexpr int kLowEPitch = 28;
// E0 has its own run after B0 because its ids follow those of B0. The E1_1 run has 45 pitches of
// 11 bands, so it takes 495 ids, 29 to 523, and C5Sharp_1 follows at 524.
constexpr SampleRun kSampleRuns[] = {
    {FXSound::C0, 24, 24, kSingleBand},
    {FXSound::D0, 26, 26, kSingleBand},
    {FXSound::F0, 29, 29, kSingleBand},
    {FXSound::G0, 31, 31, kSingleBand},
    {FXSound::A0, 33, 33, kSingleBand},
    {FXSound::B0, 35, 35, kSingleBand},
    {FXSound::E0_100, kLowEPitch, kLowEPitch, VELOCITY_E0_VALUE},
    {FXSound::C1_1, 36, 39, VELOCITY_PIANO_VALUE},
    {FXSound::E1_1, 40, 84, VELOCITY_DEFAULT_VALUE},
    {FXSound::C5Sharp_1, 85, 96, VELOCITY_PIANO_VALUE},
};

const SampleRun* RunOf(int pitch) {
    for (const SampleRun& run : kSampleRuns) {
        if (pitch >= run.lowestPitch && pitch <= run.highestPitch) return &run;
    }
    return nullptr;
}

struct NoteName {
    char letter;
    bool sharp;
    int octave;
};

NoteName NoteNameOf(int pitch) {
    constexpr std::string_view kLetters = "CCDDEFFGGAAB";
    const int step = pitch % 12;
    // A sharp repeats the letter before it: pitch 46 is step 10, an A after an A, in octave 46 /
    // 12 - 2 = 1, hence A#1.
    return {kLetters[step], step > 0 && kLetters[step] == kLetters[step - 1], pitch / 12 - 2};
}

}  // namespace

std::span<const VelocityBand> VelocityBandsOf(int pitch) {
    const SampleRun* run = RunOf(pitch);
    return run ? run->bands : std::span<const VelocityBand>();
}

FXSound SampleFor(int pitch, int velocity) {
    const SampleRun* run = RunOf(pitch);
    if (!run) return FXSound::None;
    // Bands run upwards, so the first that reaches the velocity is the nearest from above. A
    // velocity in a gap goes to the next band: 95 at pitch 36 takes 101-110.
    const auto band = std::ranges::find_if(run->bands, [&](VelocityBand each) { return each.highest >= velocity; });
    const auto bandIndex = band == run->bands.end() ? 0 : band - run->bands.begin();
    // Pitch 46 at velocity 95 is 6 pitches into the E1_1 run and in band 5: 29 + 6 * 11 + 5 = 100,
    // which is A1Sharp_6.
    return run->first + static_cast<int>((pitch - run->lowestPitch) * std::ssize(run->bands) + bandIndex);
}

std::optional<SampleInfo> DescribeSample(FXSound sound) {
    for (const SampleRun& run : kSampleRuns) {
        if (sound < run.first) continue;
        // The reverse of SampleFor: id 100 is 71 past E1_1, and 71 / 11 gives pitch 40 + 6 = 46
        // with remainder 5 as the band.
        const int offset = static_cast<int>(sound) - static_cast<int>(run.first);
        const int bandCount = static_cast<int>(run.bands.size());
        const int pitch = run.lowestPitch + offset / bandCount;
        // An id beyond this run works out to too high a pitch, and the search goes on with the
        // next run.
        if (pitch <= run.highestPitch) return SampleInfo{pitch, run.bands[offset % bandCount], offset % bandCount};
    }
    return std::nullopt;
}

std::string SampleFileName(const SampleInfo& sample) {
    const NoteName note = NoteNameOf(sample.pitch);
    const auto [lowest, highest] = sample.band;
    // A band of one velocity is written as a single number, as in "A#1 127".
    const std::string band = lowest == highest ? fmt::to_string(lowest) : fmt::format("{}-{}", lowest, highest);
    return fmt::format("{}{}{} {}", note.letter, note.sharp ? "#" : "", note.octave, band);
}

std::string SampleMemberName(const SampleInfo& sample) {
    const NoteName note = NoteNameOf(sample.pitch);
    std::string name = fmt::format("{}{}{}", note.letter, note.octave, note.sharp ? "Sharp" : "");
    if (VelocityBandsOf(sample.pitch).size() == 1) return name;
    // The members of the low E are numbered by their band's upper end, as in E0_100, the others by
    // band from 1.
    return fmt::format("{}_{}", name, sample.pitch == kLowEPitch ? sample.band.highest : sample.bandIndex + 1);
}

}  // namespace SW
