#include "onsets/onsets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <aubio/aubio.h>

namespace onsets {
namespace {

// About 21 ms and 5 ms at 48 kHz. Half that window places some onsets up to 50 ms before the note.
constexpr uint_t kWindow = 1024;
constexpr uint_t kHop = 256;
// Only for reading the detectors' own thresholds, which do not depend on it.
constexpr uint_t kAnyRate = 48000;

struct OnsetDeleter {
    void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct VectorDeleter {
    void operator()(fvec_t* vector) const { del_fvec(vector); }
};
using OnsetDetector = std::unique_ptr<aubio_onset_t, OnsetDeleter>;

OnsetDetector Make(Detector detector, uint_t sampleRate) {
    OnsetDetector made(new_aubio_onset(std::string(NameOf(detector)).c_str(), kWindow, kHop, sampleRate));
    if (!made) throw std::runtime_error("the onset library has no detector " + std::string(NameOf(detector)));
    return made;
}

}  // namespace

std::string_view NameOf(Detector detector) {
    switch (detector) {
        case Detector::SpectralFlux:
            return "specflux";
        case Detector::HighFrequencyContent:
            return "hfc";
        case Detector::ComplexDomain:
            return "complex";
    }
    return "";
}

double DefaultThreshold(Detector detector) {
    static const auto thresholds = [] {
        std::array<double, kDetectors.size()> each{};
        for (std::size_t i = 0; i < kDetectors.size(); ++i)
            each[i] = aubio_onset_get_threshold(Make(kDetectors[i], kAnyRate).get());
        return each;
    }();
    return thresholds.at(static_cast<std::size_t>(detector));
}

std::vector<long> Find(std::span<const float> mono, int sampleRate, Detector detector,
                       std::optional<double> threshold) {
    const OnsetDetector onset = Make(detector, static_cast<uint_t>(sampleRate));
    if (threshold) aubio_onset_set_threshold(onset.get(), static_cast<smpl_t>(*threshold));
    const std::unique_ptr<fvec_t, VectorDeleter> hop(new_fvec(kHop));
    const std::unique_ptr<fvec_t, VectorDeleter> found(new_fvec(1));
    std::vector<long> onsets;
    for (std::size_t at = 0; at + kHop <= mono.size(); at += kHop) {
        std::copy_n(mono.begin() + static_cast<long>(at), kHop, hop->data);
        aubio_onset_do(onset.get(), hop.get(), found.get());
        if (found->data[0] != 0) onsets.push_back(static_cast<long>(aubio_onset_get_last(onset.get())));
    }
    return onsets;
}

std::vector<std::size_t> Unheard(std::span<const long> taps, std::span<const long> onsets, int sampleRate) {
    const long reach = std::lround(kReachSeconds * sampleRate);
    std::vector<std::size_t> unheard;
    for (std::size_t i = 0; i < taps.size(); ++i) {
        const auto next = std::ranges::lower_bound(onsets, taps[i] - reach);
        if (next == onsets.end() || *next > taps[i] + reach) unheard.push_back(i);
    }
    return unheard;
}

}  // namespace onsets
