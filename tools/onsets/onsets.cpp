#include "onsets/onsets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <aubio/aubio.h>
#include <aubio/mathutils.h>
#include <aubio/onset/peakpicker.h>

namespace onsets {
namespace {

// Only for reading the detectors' own thresholds, which do not depend on it.
constexpr uint_t kAnyRate = 48000;

// What the onset library makes, owned: each kind is given back with its own function.
template <auto Delete>
struct Deleter {
    template <class T>
    void operator()(T* made) const {
        Delete(made);
    }
};
template <class T, auto Delete>
using Owned = std::unique_ptr<T, Deleter<Delete>>;
using OnsetDetector = Owned<aubio_onset_t, del_aubio_onset>;
using Vector = Owned<fvec_t, del_fvec>;
using Spectrum = Owned<cvec_t, del_cvec>;
constexpr uint_t kBins = kWindow / 2 + 1;
// Each hop's magnitudes, then its complex spectrum.
constexpr std::size_t kHopBins = kBins + kWindow;
// The spectral flux detector whitens with a shorter memory and a higher floor than the others.
constexpr smpl_t kFluxRelaxSeconds = 100;
constexpr smpl_t kFluxWhiteningFloor = 1;
// More hops than a detector remembers but for its whitening: its description of the spectrum remembers two, and its
// peak picker the values of seven and the peaks of three after them.
constexpr std::size_t kSettleHops = 16;
// A peak that the detector picks at a hop lies no later than this after the hop's start.
constexpr uint_t kLatestPeak = 2 * kHop;
constexpr long kLatestPeakSamples = kLatestPeak;

OnsetDetector Make(Detector detector, uint_t sampleRate) {
    OnsetDetector made(new_aubio_onset(std::string(NameOf(detector)).c_str(), kWindow, kHop, sampleRate));
    if (!made) throw std::runtime_error("the onset library has no detector " + std::string(NameOf(detector)));
    return made;
}

using Whitening = Owned<aubio_spectral_whitening_t, del_aubio_spectral_whitening>;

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

// Of `hops`, those at which the detector hears: all, or with `near`, those at which an onset within kReachSeconds of
// one of them can be found, and before them those it takes to tell the last onset before them, which an onset must be
// `minimumInterval` after, and those it takes to settle before that.
std::vector<bool> ListenedHops(std::size_t hops, std::span<const long> near, int sampleRate, uint_t delay,
                               uint_t minimumInterval) {
    std::vector<bool> listened(hops, near.empty());
    const long reach = std::lround(kReachSeconds * sampleRate);
    const long told = static_cast<long>(minimumInterval) + kLatestPeakSamples;
    for (const long at : near) {
        const long earliest = at - reach + static_cast<long>(delay) - kLatestPeakSamples - told;
        const long latest = at + reach + static_cast<long>(delay);
        const auto first = static_cast<std::size_t>(std::max(0L, earliest / static_cast<long>(kHop)));
        const auto last = static_cast<std::size_t>(std::max(0L, latest / static_cast<long>(kHop) + 1));
        for (std::size_t i = first - std::min(first, kSettleHops); i < std::min(last, hops); ++i) listened[i] = true;
    }
    return listened;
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
    const Vector hop(new_fvec(kHop));
    const Vector found(new_fvec(1));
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
    _bins.assign(before._bins.begin(), before._bins.begin() + static_cast<long>(kept * kHopBins));
    Take(mono, kept);
}

// As the onset library's phase vocoder does, but for the phases, which are found only when asked for.
void Spectra::Take(std::span<const float> mono, std::size_t first) {
    const Owned<aubio_fft_t, del_aubio_fft> fft(new_aubio_fft(kWindow));
    const Vector window(new_aubio_window(std::string("hanningz").data(), kWindow));
    const Vector frame(new_fvec(kWindow));
    const Vector complex(new_fvec(kWindow));
    const Spectrum spectrum(new_cvec(kWindow));
    const std::size_t hops = HopsWithin(mono.size());
    _bins.reserve(hops * kHopBins);
    for (std::size_t i = 0; i < hops; ++i) _hops.push_back(mono.subspan(i * kHop, kHop));
    std::vector<float> samples(kWindow);
    for (std::size_t i = first > 0 ? first + 1 - kWindow / kHop : 0; i < hops; ++i) {
        std::shift_left(samples.begin(), samples.end(), kHop);
        std::ranges::copy(_hops[i], samples.end() - kHop);
        if (i < first) continue;
        std::ranges::copy(samples, frame->data);
        fvec_weight(frame.get(), window.get());
        fvec_shift(frame.get());
        aubio_fft_do_complex(fft.get(), frame.get(), complex.get());
        aubio_fft_get_norm(complex.get(), spectrum.get());
        _bins.insert(_bins.end(), spectrum->norm, spectrum->norm + kBins);
        _bins.insert(_bins.end(), complex->data, complex->data + kWindow);
    }
}

std::span<const float> Spectra::Magnitudes(std::size_t hop) const {
    return std::span(_bins).subspan(hop * kHopBins, kBins);
}

void Spectra::Phases(std::size_t hop, std::span<float> phases) const {
    // Only the phases are written to: the complex spectrum is read, and the magnitudes are not touched.
    fvec_t complex{kWindow, const_cast<float*>(_bins.data() + hop * kHopBins + kBins)};
    cvec_t spectrum{kBins, nullptr, phases.data()};
    aubio_fft_get_phas(&complex, &spectrum);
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
    return Hear(spectra, sampleRate, detector, threshold, within, {}).onsets;
}

// As the onset library's own detector does with each hop, from the spectrum on.
Hearing Hear(const Spectra& spectra, int sampleRate, Detector detector, std::optional<double> threshold,
             const Memory* within, std::span<const long> near, const Hearing* before, std::size_t sameHops) {
    const OnsetDetector settings = Make(detector, static_cast<uint_t>(sampleRate));
    const std::string name(NameOf(detector));
    const Owned<aubio_specdesc_t, del_aubio_specdesc> description(new_aubio_specdesc(name.c_str(), kWindow));
    const Owned<aubio_peakpicker_t, del_aubio_peakpicker> picker(new_aubio_peakpicker());
    aubio_peakpicker_set_threshold(
        picker.get(), threshold ? static_cast<smpl_t>(*threshold) : aubio_onset_get_threshold(settings.get()));
    const Whitening whitening = MakeWhitening(detector, static_cast<uint_t>(sampleRate));
    const smpl_t compression = aubio_onset_get_compression(settings.get());
    const smpl_t silence = aubio_onset_get_silence(settings.get());
    const uint_t delay = aubio_onset_get_delay(settings.get());
    const uint_t minimumInterval = aubio_onset_get_minioi(settings.get());
    // The others hear the magnitudes alone.
    const bool hearsPhases = detector == Detector::ComplexDomain;

    const Spectrum spectrum(new_cvec(kWindow));
    if (whitening && within && !within->empty()) {
        // Whitening a spectrum of the memory itself leaves the memory in it.
        std::ranges::copy(*within, spectrum->norm);
        aubio_spectral_whitening_do(whitening.get(), spectrum.get());
    }
    const std::size_t firstHop = within ? kStretchHeardFrom / kHop : 0;
    if (!within) near = {};
    // Hops from `heardFrom` on are heard anew, by a detector that has heard the kSettleHops before them, which is all
    // that it remembers but for the whitening's memory and its last onset; the whitening's memory is kept from every
    // hop.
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
    const std::vector<bool> listened = ListenedHops(spectra.Hops(), near, sampleRate, delay, minimumInterval);
    const long reach = std::lround(kReachSeconds * sampleRate);

    const Vector hop(new_fvec(kHop));
    const Vector value(new_fvec(1));
    const Vector peak(new_fvec(1));
    // The last onset lies between these, and is known where they meet: an onset found in hops not heard lies before the
    // latest peak of the first hop heard after them.
    uint_t lastOnsetAtLeast = lastOnsetBefore;
    uint_t lastOnsetAtMost = lastOnsetBefore;
    // How many hops in a row the detector has heard.
    std::size_t settled = 0;
    bool wasTrusted = false;
    // Onsets that may or may not have been found, for not knowing the last onset before them.
    std::vector<long> doubtful;
    for (std::size_t i = firstHop; i < spectra.Hops(); ++i) {
        std::ranges::copy(spectra.Magnitudes(i), spectrum->norm);
        if (i < settleFrom || !listened[i]) {
            if (whitening) aubio_spectral_whitening_do(whitening.get(), spectrum.get());
            settled = 0;
            wasTrusted = false;
            continue;
        }
        const auto totalFrames = static_cast<uint_t>(i * kHop);
        const bool fromTheStart = settleFrom == firstHop && i - settled == firstHop;
        const bool trusted = i >= heardFrom && (settled >= kSettleHops || fromTheStart);
        if (trusted && !wasTrusted && !near.empty())
            lastOnsetAtMost = std::max(lastOnsetAtMost, totalFrames + kLatestPeak);
        wasTrusted = trusted;
        ++settled;
        if (hearsPhases) spectra.Phases(i, std::span(spectrum->phas, kBins));
        std::ranges::copy(spectra.Samples(i), hop->data);
        if (whitening) aubio_spectral_whitening_do(whitening.get(), spectrum.get());
        if (compression > 0) cvec_logmag(spectrum.get(), compression);
        aubio_specdesc_do(description.get(), spectrum.get(), value.get());
        aubio_peakpicker_do(picker.get(), value.get(), peak.get());
        if (!trusted) continue;
        std::optional<uint_t> found;
        if (peak->data[0] > 0) {
            const uint_t onset = totalFrames + static_cast<uint_t>(std::floor(peak->data[0] * kHop + 0.5F));
            if (aubio_silence_detection(hop.get(), silence) != 1) {
                if (lastOnsetAtMost + minimumInterval < onset) {
                    found = onset;
                } else if (lastOnsetAtLeast + minimumInterval < onset) {
                    doubtful.push_back(static_cast<long>(onset - delay));
                    lastOnsetAtMost = std::max(lastOnsetAtMost, onset);
                }
            }
        } else if (!within && totalFrames <= delay && aubio_silence_detection(hop.get(), silence) == 0 &&
                   (totalFrames == 0 || lastOnsetAtMost + minimumInterval < totalFrames)) {
            // A recording that starts loud starts with an onset.
            lastOnsetAtLeast = lastOnsetAtMost = totalFrames + delay;
            if (delay / kHop != 0) found = totalFrames + delay;
        }
        if (found) {
            lastOnsetAtLeast = lastOnsetAtMost = *found;
            hearing.onsets.push_back(static_cast<long>(*found - delay));
            hearing.foundAtHop.push_back(i);
        }
    }
    const auto inReach = [&](long onset) {
        return std::ranges::any_of(near, [&](long at) { return std::abs(onset - at) <= reach; });
    };
    // Where a doubt is near a sample asked for, the whole is heard.
    if (std::ranges::any_of(doubtful, inReach)) return Hear(spectra, sampleRate, detector, threshold, within, {});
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
