// Which sample id belongs to which MIDI pitch and velocity band. Both instruments have the same set.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "frame/sound_ids/fx_sound.h"

namespace SW {

inline constexpr FXSound kFirstSample = FXSound::C0;
inline constexpr FXSound kLastSample = FXSound::C6_4;

constexpr bool IsInstrumentSample(FXSound sound) {
    return sound >= kFirstSample && sound <= kLastSample;
}

// An inclusive range of MIDI velocities.
struct VelocityBand {
    int lowest = 0;
    int highest = 0;
};

struct SampleInfo {
    int pitch = 0;
    VelocityBand band;
    // From 0, among the pitch's bands.
    int bandIndex = 0;
};

// Softest first; empty for a pitch without samples.
std::span<const VelocityBand> VelocityBandsOf(int pitch);

// The sample of the first band that reaches the velocity, or of the first band when none does. None for a pitch
// without samples.
FXSound SampleFor(int pitch, int velocity);

std::optional<SampleInfo> DescribeSample(FXSound sound);

// Names lie an octave below the usual: pitch 60 is "C3".
// "A#1 91-100"
std::string SampleFileName(const SampleInfo& sample);
// "A1Sharp_6"
std::string SampleMemberName(const SampleInfo& sample);

}  // namespace SW
