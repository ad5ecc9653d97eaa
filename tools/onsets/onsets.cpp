#include "onsets/onsets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <aubio/aubio.h>
#include <aubio/onset/peakpicker.h>

namespace onsets {
namespace {

// Only for reading the detectors' own thresholds, which do not depend on it.
constexpr uint_t kAnyRate = 48000;

struct OnsetDeleter {
    void operator()(aubio_onset_t* onset) const { del_aubio_onset(onset); }
};
struct VectorDeleter {
    void operator()(fvec_t* vector) const { del_fvec(vector); }
};
using OnsetDetector = std::unique_ptr<aubio_onset_t, OnsetDeleter>;

struct PhaseVocoderDeleter {
    void operator()(aubio_pvoc_t* vocoder) const { del_aubio_pvoc(vocoder); }
};
struct SpectrumDeleter {
    void operator()(cvec_t* spectrum) const { del_cvec(spectrum); }
};
struct DescriptionDeleter {
    void operator()(aubio_specdesc_t* description) const { del_aubio_specdesc(description); }
};
struct PeakPickerDeleter {
    void operator()(aubio_peakpicker_t* picker) const { del_aubio_peakpicker(picker); }
};
struct WhiteningDeleter {
    void operator()(aubio_spectral_whitening_t* whitening) const { del_aubio_spectral_whitening(whitening); }
};
constexpr uint_t kBins = kWindow / 2 + 1;
// The spectral flux detector whitens with a shorter memory and a higher floor than the others.
constexpr smpl_t kFluxRelaxSeconds = 100;
constexpr smpl_t kFluxWhiteningFloor = 1;
// More hops than a detector remembers but for its whitening: its description of the spectrum remembers two, and its
// peak picker the values of seven and the peaks of three after them.
constexpr std::size_t kSettleHops = 16;

OnsetDetector Make(Detector detector, uint_t sampleRate) {
    OnsetDetector made(new_aubio_onset(std::string(NameOf(detector)).c_str(), kWindow, kHop, sampleRate));
    if (!made) throw std::runtime_error("the onset library has no detector " + std::string(NameOf(detector)));
    return made;
}

using Whitening = std::unique_ptr<aubio_spectral_whitening_t, WhiteningDeleter>;

// As the detector whitens; none for one that does not.
Whitening MakeWhitening(Detector detector, uint_t sampleRate) {
    if (aubio_onset_get_awhitening(Make(detector, sampleRate).get()) == 0) return nullptr;
    Whitening whitening(new_aubio_spectral_whitening(kWindow, kHop, sampleRate));
    if (detector == Detector::SpectralFlux) {
        aubio_spectral_whitening_set_relax_time(whitening.get(), kFluxRelaxSeconds);
        aubio_spectral_whitening_set_floor(whitening.get(), kFluxWhiteningFloor);
    }
    return whitening;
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

Spectra::Spectra(std::span<const float> mono) {
    Take(mono, 0);
}

Spectra::Spectra(std::span<const float> mono, const Spectra& before, std::size_t sameHops) {
    // The phase vocoder remembers the window's samples before the hop, so it takes the hops of that window again first.
    const std::size_t first = std::min({sameHops, before.Hops(), HopsWithin(mono.size())});
    const std::size_t kept = first < kWindow / kHop - 1 ? 0 : first;
    _bins.assign(before._bins.begin(), before._bins.begin() + static_cast<long>(kept * 2 * kBins));
    Take(mono, kept);
}

void Spectra::Take(std::span<const float> mono, std::size_t first) {
    const std::unique_ptr<aubio_pvoc_t, PhaseVocoderDeleter> vocoder(new_aubio_pvoc(kWindow, kHop));
    const std::unique_ptr<fvec_t, VectorDeleter> hop(new_fvec(kHop));
    const std::unique_ptr<cvec_t, SpectrumDeleter> spectrum(new_cvec(kWindow));
    const std::size_t hops = HopsWithin(mono.size());
    _bins.reserve(hops * 2 * kBins);
    for (std::size_t i = 0; i < hops; ++i) _hops.push_back(mono.subspan(i * kHop, kHop));
    for (std::size_t i = first > 0 ? first + 1 - kWindow / kHop : 0; i < hops; ++i) {
        std::ranges::copy(_hops[i], hop->data);
        aubio_pvoc_do(vocoder.get(), hop.get(), spectrum.get());
        if (i < first) continue;
        _bins.insert(_bins.end(), spectrum->norm, spectrum->norm + kBins);
        _bins.insert(_bins.end(), spectrum->phas, spectrum->phas + kBins);
    }
}

std::span<const float> Spectra::Magnitudes(std::size_t hop) const {
    return std::span(_bins).subspan(hop * 2 * kBins, kBins);
}

std::span<const float> Spectra::Phases(std::size_t hop) const {
    return std::span(_bins).subspan(hop * 2 * kBins + kBins, kBins);
}

// Whitening keeps the loudest of each bin, which falls by a thousandth over the relax time, and no lower than its
// floor.
std::vector<Memory> MemoriesOf(const Spectra& spectra, int sampleRate, Detector detector, std::size_t every) {
    const Whitening whitening = MakeWhitening(detector, static_cast<uint_t>(sampleRate));
    std::vector<Memory> memories;
    if (!whitening) {
        memories.resize((spectra.Hops() + every - 1) / every);
        return memories;
    }
    const smpl_t floor = aubio_spectral_whitening_get_floor(whitening.get());
    const double relaxSeconds = aubio_spectral_whitening_get_relax_time(whitening.get());
    const auto decay = static_cast<smpl_t>(std::pow(0.001, kHop / static_cast<double>(sampleRate) / relaxSeconds));
    Memory peaks(kBins, floor);
    for (std::size_t hop = 0; hop < spectra.Hops(); ++hop) {
        if (hop % every == 0) memories.push_back(hop == 0 ? Memory() : peaks);
        const std::span<const float> magnitudes = spectra.Magnitudes(hop);
        for (std::size_t bin = 0; bin < kBins; ++bin)
            peaks[bin] = std::max(magnitudes[bin], std::max(decay * peaks[bin], floor));
    }
    return memories;
}

std::vector<long> Find(const Spectra& spectra, int sampleRate, Detector detector, std::optional<double> threshold,
                       const Memory* within) {
    return Hear(spectra, sampleRate, detector, threshold, within).onsets;
}

// As the onset library's own detector does with each hop, from the spectrum on.
Hearing Hear(const Spectra& spectra, int sampleRate, Detector detector, std::optional<double> threshold,
             const Memory* within, const Hearing* before, std::size_t sameHops) {
    const OnsetDetector settings = Make(detector, static_cast<uint_t>(sampleRate));
    const std::string name(NameOf(detector));
    const std::unique_ptr<aubio_specdesc_t, DescriptionDeleter> description(new_aubio_specdesc(name.c_str(), kWindow));
    const std::unique_ptr<aubio_peakpicker_t, PeakPickerDeleter> picker(new_aubio_peakpicker());
    aubio_peakpicker_set_threshold(
        picker.get(), threshold ? static_cast<smpl_t>(*threshold) : aubio_onset_get_threshold(settings.get()));
    const Whitening whitening = MakeWhitening(detector, static_cast<uint_t>(sampleRate));
    const smpl_t compression = aubio_onset_get_compression(settings.get());
    const smpl_t silence = aubio_onset_get_silence(settings.get());
    const uint_t delay = aubio_onset_get_delay(settings.get());
    const uint_t minimumInterval = aubio_onset_get_minioi(settings.get());

    const std::unique_ptr<cvec_t, SpectrumDeleter> spectrum(new_cvec(kWindow));
    if (whitening && within && !within->empty()) {
        // Whitening a spectrum of the memory itself leaves the memory in it.
        std::ranges::copy(*within, spectrum->norm);
        aubio_spectral_whitening_do(whitening.get(), spectrum.get());
    }
    const std::size_t firstHop = within ? kStretchHeardFrom / kHop : 0;
    // Hops from `heardFrom` on are heard anew, by a detector that has heard the kSettleHops before them, which is all
    // that it remembers but for the whitening's memory; that is kept from every hop.
    Hearing hearing;
    std::size_t heardFrom = firstHop;
    uint_t lastOnsetBefore = 0;
    if (before && sameHops >= firstHop + kSettleHops) {
        heardFrom = std::min(sameHops, spectra.Hops());
        for (std::size_t i = 0; i < before->onsets.size() && before->foundAtHop[i] < heardFrom; ++i) {
            hearing.onsets.push_back(before->onsets[i]);
            hearing.foundAtHop.push_back(before->foundAtHop[i]);
            lastOnsetBefore = static_cast<uint_t>(before->onsets[i]) + delay;
        }
    }
    const std::size_t settleFrom = heardFrom - std::min(heardFrom - firstHop, kSettleHops);

    const std::unique_ptr<fvec_t, VectorDeleter> hop(new_fvec(kHop));
    const std::unique_ptr<fvec_t, VectorDeleter> value(new_fvec(1));
    const std::unique_ptr<fvec_t, VectorDeleter> peak(new_fvec(1));
    uint_t lastOnset = 0;
    for (std::size_t i = firstHop; i < spectra.Hops(); ++i) {
        std::ranges::copy(spectra.Magnitudes(i), spectrum->norm);
        if (i < settleFrom) {
            if (whitening) aubio_spectral_whitening_do(whitening.get(), spectrum.get());
            continue;
        }
        if (i == heardFrom) lastOnset = lastOnsetBefore;
        const auto totalFrames = static_cast<uint_t>(i * kHop);
        std::ranges::copy(spectra.Phases(i), spectrum->phas);
        std::ranges::copy(spectra.Samples(i), hop->data);
        if (whitening) aubio_spectral_whitening_do(whitening.get(), spectrum.get());
        if (compression > 0) cvec_logmag(spectrum.get(), compression);
        aubio_specdesc_do(description.get(), spectrum.get(), value.get());
        aubio_peakpicker_do(picker.get(), value.get(), peak.get());
        bool found = false;
        if (peak->data[0] > 0) {
            const uint_t onset = totalFrames + static_cast<uint_t>(std::floor(peak->data[0] * kHop + 0.5F));
            if (aubio_silence_detection(hop.get(), silence) != 1 && lastOnset + minimumInterval < onset) {
                lastOnset = onset;
                found = true;
            }
        } else if (!within && totalFrames <= delay && aubio_silence_detection(hop.get(), silence) == 0 &&
                   (totalFrames == 0 || lastOnset + minimumInterval < totalFrames)) {
            // A recording that starts loud starts with an onset.
            lastOnset = totalFrames + delay;
            found = delay / kHop != 0;
        }
        if (found && i >= heardFrom) {
            hearing.onsets.push_back(static_cast<long>(lastOnset - delay));
            hearing.foundAtHop.push_back(i);
        }
    }
    return hearing;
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
