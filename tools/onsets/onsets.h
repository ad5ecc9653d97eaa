// Where a listener hears a new note in a recording, by three standard onset detectors, and which taps have none near
// them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace onsets {

// The detectors take the spectrum of kWindow samples every kHop samples: about 21 ms and 5 ms at 48 kHz.
inline constexpr unsigned kWindow = 1024;
inline constexpr unsigned kHop = 256;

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
    // The spectra of `mono`, whose first `sameHops` hops are those of `before`: only the hops after them are taken.
    Spectra(std::span<const float> mono, const Spectra& before, std::size_t sameHops);

    std::size_t Hops() const { return _hops.size(); }
    std::span<const float> Samples(std::size_t hop) const { return _hops[hop]; }
    std::span<const float> Magnitudes(std::size_t hop) const;
    // Found anew each time: only one detector hears them.
    void Phases(std::size_t hop, std::span<float> phases) const;

private:
    // Takes the spectrum of each hop from `first` on.
    void Take(std::span<const float> mono, std::size_t first);

    std::vector<std::span<const float>> _hops;
    // Each hop's magnitudes, then its complex spectrum.
    std::vector<float> _bins;
};

// What a detector that whitens the spectrum remembers of the hops it has heard: the loudest each bin has been, falling
// slowly, which it divides that bin by. Empty for a detector that does not whiten, and before the first hop.
using Memory = std::vector<float>;

// The detector's memory before each hop of `spectra` whose place is a multiple of `every`.
std::vector<Memory> MemoriesOf(const Spectra& spectra, int sampleRate, Detector detector, std::size_t every);

// A stretch of a longer recording is heard from this many samples in, its first hop whose window lies wholly inside it:
// the sudden start of the stretch is no sound of the recording.
inline constexpr unsigned kStretchHeardFrom = kWindow - kHop;

// With `within`, the spectra are of a stretch of a longer recording, which is heard as it is within the whole: from
// kStretchHeardFrom, with the detector's memory of the recording before that.
std::vector<long> Find(const Spectra& spectra, int sampleRate, Detector detector,
                       std::optional<double> threshold = std::nullopt, const Memory* within = nullptr);

// The hops whose windows lie wholly in the first `samples` samples of a recording.
constexpr std::size_t HopsWithin(std::size_t samples) {
    return samples / kHop;
}

// The onsets that Find finds, and the hop at which it found each.
struct Hearing {
    std::vector<long> onsets;
    std::vector<std::size_t> foundAtHop;
};

// As Find. With `near`, samples of a stretch (with `within`), the onsets within kReachSeconds of them are all found, as
// in the whole, and others only where the detector heard near enough to find them: over the rest it only whitens.
// With `before`, what the detector heard with the same threshold, memory, `near` and samples in spectra whose first
// `sameHops` hops are these spectra's: it hears only from a little before the hops that changed.
Hearing Hear(const Spectra& spectra, int sampleRate, Detector detector, std::optional<double> threshold,
             const Memory* within, std::span<const long> near, const Hearing* before = nullptr,
             std::size_t sameHops = 0);

// Indices of the taps, given as samples, with no onset within kReachSeconds. `onsets` is in order.
std::vector<std::size_t> Unheard(std::span<const long> taps, std::span<const long> onsets, int sampleRate);

}  // namespace onsets
