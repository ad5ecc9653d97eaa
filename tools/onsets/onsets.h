// Where a listener hears a new note in a recording, by spectral flux, and which taps have none near them.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace onsets {

// An onset this near a tap, before or after it, is the tap heard.
inline constexpr double kReachSeconds = 0.05;

// The samples at which notes are heard to begin, in order. A threshold above the detector's own finds only the notes
// that stand out more.
std::vector<long> Find(std::span<const float> mono, int sampleRate, std::optional<double> threshold = std::nullopt);
// Indices of the taps, given as samples, with no onset within kReachSeconds. `onsets` is in order.
std::vector<std::size_t> Unheard(std::span<const long> taps, std::span<const long> onsets, int sampleRate);

}  // namespace onsets
