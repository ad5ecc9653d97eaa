// Where a listener hears a new note in a recording, by spectral flux, and which taps have none near them.
#pragma once

#include <span>
#include <vector>

namespace tap_levels {

// Where a tap sounds in a mono recording, and whether a melody note starts with it.
struct Tap {
    long sample = 0;
    bool melody = false;
    // Of the chart.
    int tick = 0;
};

// An onset this near a tap, before or after it, is the tap heard.
inline constexpr double kOnsetReachSeconds = 0.05;

// The samples at which notes are heard to begin, in order.
std::vector<long> FindOnsets(std::span<const float> mono, int sampleRate);
// Indices of the taps with no onset within kOnsetReachSeconds. `onsets` is in order.
std::vector<std::size_t> MissedTaps(std::span<const Tap> taps, std::span<const long> onsets, int sampleRate);

}  // namespace tap_levels
