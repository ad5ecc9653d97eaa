/*
 * Compares the mean power just after each tap with that just before it, in decibels, then sums the
 * song up from these levels. Both windows go through LevelOf, whose floor keeps silence finite.
 * MeasureTaps gives one level per tap, and Summarise relies on that: levels[i] must belong to
 * taps[i].
 */
#include "tap_levels/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tap_levels {
namespace {

// Below any sample of 16 bits, so that silence has a level.
constexpr double kFloorPower = 1e-12;

// An empty range skips the loop and its division and gives the floor, -120 dB. A steady 0.1 has a
// mean power of 0.01, so -20 dB.
double LevelOf(std::span<const float> mono, long from, long to) {
    from = std::clamp(from, 0L, static_cast<long>(mono.size()));
    to = std::clamp(to, from, static_cast<long>(mono.size()));
    double power = kFloorPower;
    for (long i = from; i < to; ++i) power += static_cast<double>(mono[i]) * mono[i] / static_cast<double>(to - from);
    return 10 * std::log10(power);
}

}  // namespace

std::vector<TapLevel> MeasureTaps(std::span<const float> mono, int sampleRate, std::span<const Tap> taps) {
    const long window = std::lround(kWindowSeconds * sampleRate);
    std::vector<TapLevel> levels;
    for (const Tap& tap : taps) {
        const double after = LevelOf(mono, tap.sample, tap.sample + window);
        levels.push_back({after, after - LevelOf(mono, tap.sample - window, tap.sample)});
    }
    return levels;
}

SongFigures Summarise(std::span<const Tap> taps, std::span<const TapLevel> levels) {
    SongFigures figures{.taps = static_cast<int>(levels.size())};
    if (levels.empty()) return figures;

    std::vector<double> rises;
    for (const TapLevel& level : levels) rises.push_back(level.rise);
    std::ranges::sort(rises);
    // In sorted order, the position of the first rise not below kHeardRise is the count of those
    // below it: 2 for rises of 1, 2, 3 and 7.
    figures.unheard = static_cast<int>(std::ranges::lower_bound(rises, kHeardRise) - rises.begin());
    figures.smallestRise = rises.front();
    const std::size_t middle = rises.size() / 2;
    figures.medianRise = rises.size() % 2 ? rises[middle] : (rises[middle - 1] + rises[middle]) / 2;

    std::vector<std::size_t> loudestFirst(levels.size());
    std::iota(loudestFirst.begin(), loudestFirst.end(), 0);
    std::ranges::stable_sort(loudestFirst, std::greater(), [&](std::size_t i) { return levels[i].after; });
    const auto melodyTaps = std::ranges::count(taps, true, &Tap::melody);
    if (melodyTaps == 0) return figures;
    // With 2 melody taps among 5, the 2 loudest are looked at; one melody tap among them gives
    // 0.5.
    const auto loudest = std::span(loudestFirst).first(melodyTaps);
    const auto melodyAmongThem = std::ranges::count_if(loudest, [&](std::size_t i) { return taps[i].melody; });
    figures.melodyShareOfLoudest = static_cast<double>(melodyAmongThem) / static_cast<double>(melodyTaps);
    return figures;
}

}  // namespace tap_levels
