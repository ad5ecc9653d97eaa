// Where a listener hears a new note in a recording, by three standard onset detectors, and which taps have none near
// them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace onsets {

// An onset this near a tap, before or after it, is the tap heard.
inline constexpr double kReachSeconds = 0.05;

// What each detector listens for: a rise of energy across the spectrum, energy weighted toward the high partials that
// a string's attack brings, and a break from the phase and magnitude that the sound was heading for.
enum class Detector { SpectralFlux, HighFrequencyContent, ComplexDomain };
inline constexpr std::array kDetectors{Detector::SpectralFlux, Detector::HighFrequencyContent, Detector::ComplexDomain};

// The detector's name in the onset library and in reports: "specflux", "hfc" or "complex".
std::string_view NameOf(Detector detector);
// The peak-picking threshold that the detector uses when none is given.
double DefaultThreshold(Detector detector);

// The samples at which `detector` hears notes begin, in order. A threshold above its own finds only the notes that
// stand out more.
std::vector<long> Find(std::span<const float> mono, int sampleRate, Detector detector,
                       std::optional<double> threshold = std::nullopt);
// The spectrum of a recording at each hop, as the detectors take it. Found once, it serves every detector: Find on it
// hears what Find on the recording does, without taking the spectrum again.
class Spectra {
public:
    // `mono` must outlive the spectra.
    explicit Spectra(std::span<const float> mono);

    std::size_t Hops() const { return _hops.size(); }

private:
    friend std::vector<long> Find(const Spectra& spectra, int sampleRate, Detector detector,
                                  std::optional<double> threshold);
    std::vector<std::span<const float>> _hops;
    // Each hop's magnitudes, then its phases.
    std::vector<float> _bins;
};

std::vector<long> Find(const Spectra& spectra, int sampleRate, Detector detector,
                       std::optional<double> threshold = std::nullopt);

// Indices of the taps, given as samples, with no onset within kReachSeconds. `onsets` is in order.
std::vector<std::size_t> Unheard(std::span<const long> taps, std::span<const long> onsets, int sampleRate);

}  // namespace onsets
