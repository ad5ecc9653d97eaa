// How much each tap of a recorded run raises the level of the mix, and how the melody's taps stand among the others.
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

// Decibels: the level in the window after the tap, and its rise over the window before it.
struct TapLevel {
    double after = 0;
    double rise = 0;
};

struct SongFigures {
    int taps = 0;
    // Taps that rise by less than kHeardRise.
    int unheard = 0;
    double smallestRise = 0;
    double medianRise = 0;
    // Of the loudest taps, as many as the melody has, the share that are the melody's.
    double melodyShareOfLoudest = 0;
};

inline constexpr double kWindowSeconds = 0.05;
inline constexpr double kHeardRise = 3;

// A tap too near either end of the recording for its windows is measured on what there is.
std::vector<TapLevel> MeasureTaps(std::span<const float> mono, int sampleRate, std::span<const Tap> taps);
// Nothing is counted of no taps.
SongFigures Summarise(std::span<const Tap> taps, std::span<const TapLevel> levels);

}  // namespace tap_levels
