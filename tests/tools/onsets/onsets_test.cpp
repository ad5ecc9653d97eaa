#include "onsets/onsets.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr int kRate = 48000;

// Plucked notes of 0.1 s, each at a pitch of its own, with silence between them.
std::vector<float> Plucks(const std::vector<double>& starts) {
    std::vector<float> mono(2 * kRate);
    double pitch = 330;
    for (const double start : starts) {
        for (auto i = static_cast<std::size_t>(start * kRate); i < (start + 0.1) * kRate; ++i) {
            const double age = static_cast<double>(i) / kRate - start;
            mono[i] += static_cast<float>(0.3 * std::exp(-age / 0.03) * std::sin(2 * std::numbers::pi * pitch * age));
        }
        pitch *= 1.26;
    }
    return mono;
}

TEST(Onsets, EachDetectorHearsATapWhereANoteBeginsWithinFiftyMilliseconds) {
    const std::vector<float> mono = Plucks({0.5, 1.0, 1.5});
    const auto at = [](double seconds) { return std::lround(seconds * kRate); };
    // On each pluck, and just before and after the second; then too late for it, between plucks, and after the last.
    const std::vector<long> taps{at(0.5), at(0.97), at(1.03), at(1.5), at(1.07), at(0.75), at(1.8)};
    for (const onsets::Detector detector : onsets::kDetectors) {
        SCOPED_TRACE(onsets::NameOf(detector));
        const std::vector<long> onsets = onsets::Find(mono, kRate, detector);
        ASSERT_FALSE(onsets.empty());
        EXPECT_TRUE(std::ranges::is_sorted(onsets));
        EXPECT_THAT(onsets::Unheard(taps, onsets, kRate), testing::ElementsAre(4, 5, 6));
        // Far above its own threshold a detector hears none of them.
        EXPECT_THAT(onsets::Find(mono, kRate, detector, 1000 * onsets::DefaultThreshold(detector)), testing::IsEmpty());
    }
    EXPECT_THAT(onsets::Unheard(taps, {}, kRate), testing::SizeIs(taps.size()));
}

TEST(Onsets, TheSpectraOfARecordingServeEveryDetectorAsTheRecordingDoes) {
    // Loud from the first sample, plucks closer together than a detector tells apart, soft ones under a louder ring,
    // and silence.
    std::vector<float> mono = Plucks({0, 0.02, 0.3, 0.33, 0.6, 0.62, 0.9, 1.2, 1.21, 1.5, 1.52, 1.55});
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] += static_cast<float>(0.05 * std::sin(2 * std::numbers::pi * 110 * static_cast<double>(i) / kRate));
    }
    std::fill(mono.begin() + kRate * 3 / 2, mono.begin() + kRate * 7 / 4, 0.0F);
    const onsets::Spectra spectra(mono);
    for (const onsets::Detector detector : onsets::kDetectors) {
        SCOPED_TRACE(onsets::NameOf(detector));
        for (const double times : {0.5, 1.0, 1.5, 3.0}) {
            const double threshold = times * onsets::DefaultThreshold(detector);
            const std::vector<long> heard = onsets::Find(mono, kRate, detector, threshold);
            EXPECT_THAT(onsets::Find(spectra, kRate, detector, threshold), testing::ElementsAreArray(heard));
        }
    }
}

TEST(Onsets, AStretchOfARecordingIsHeardAsWithinTheWholeFromTheDetectorsMemoryOfWhatCameBefore) {
    // Loud plucks, then soft ones, which a detector that whitens hears against its memory of the loud, all over a hum
    // that the stretch starts in the middle of.
    std::vector<float> mono = Plucks({0.1, 0.4, 0.7, 1.2, 1.5, 1.8});
    for (std::size_t i = 0; i < mono.size(); ++i) {
        if (i >= kRate) mono[i] *= 0.1F;
        mono[i] += static_cast<float>(0.02 * std::sin(2 * std::numbers::pi * 110 * static_cast<double>(i) / kRate));
    }
    const std::size_t from = kRate / onsets::kHop * onsets::kHop;
    // The onsets from `from` on, once the detector has found its feet.
    const auto inStretch = [&](std::vector<long> onsets, std::size_t offset) {
        for (long& onset : onsets) onset += static_cast<long>(offset);
        std::erase_if(onsets, [&](long onset) { return onset < static_cast<long>(from) + kRate / 4; });
        return onsets;
    };
    const onsets::Spectra whole(mono);
    const onsets::Spectra stretch(std::span(mono).subspan(from));
    bool aloneDiffers = false;
    for (const onsets::Detector detector : onsets::kDetectors) {
        SCOPED_TRACE(onsets::NameOf(detector));
        const onsets::Memory memory =
            onsets::MemoriesOf(whole, kRate, detector, 1).at((from + onsets::kStretchHeardFrom) / onsets::kHop);
        const std::vector<long> heard = inStretch(onsets::Find(whole, kRate, detector), 0);
        ASSERT_FALSE(heard.empty());
        EXPECT_THAT(inStretch(onsets::Find(stretch, kRate, detector, std::nullopt, &memory), from),
                    testing::ElementsAreArray(heard));
        aloneDiffers |= inStretch(onsets::Find(stretch, kRate, detector), from) != heard;
    }
    // Heard alone, the stretch is heard otherwise.
    EXPECT_TRUE(aloneDiffers);
}

// The onsets within reach of some tap.
std::vector<long> NearTaps(std::vector<long> onsets, const std::vector<long>& taps) {
    std::erase_if(onsets, [&](long onset) {
        return std::ranges::none_of(taps, [&](long tap) { return std::abs(onset - tap) <= kRate / 20; });
    });
    return onsets;
}

TEST(Onsets, AStretchIsHeardNearItsTapsAndAgainFromWhereItChangedAsItIsHeardWhole) {
    // Plucks over a hum, and the whitening detectors' memory of a loud recording before them.
    std::vector<float> mono = Plucks({0.1, 0.35, 0.6, 0.62, 0.9, 1.2, 1.45, 1.7});
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] += static_cast<float>(0.02 * std::sin(2 * std::numbers::pi * 110 * static_cast<double>(i) / kRate));
    }
    // On plucks, just after them and between them.
    std::vector<long> taps;
    for (double at = 0.1; at < 1.9; at += 0.13) taps.push_back(std::lround(at * kRate));
    const onsets::Spectra loud(Plucks({0.3, 0.6, 0.9}));
    const onsets::Spectra spectra(mono);
    bool changesHeard = false;
    // A pluck is struck louder from its start on: before the detector has found its feet, in the middle, a softer one
    // under the ring of the one before, and at the very end.
    for (const double changedFrom : {0.02, 0.6, 0.62, 1.7}) {
        SCOPED_TRACE(changedFrom);
        std::vector<float> changed = mono;
        const auto from = static_cast<std::size_t>(changedFrom * kRate);
        for (std::size_t i = from; i < from + kRate / 10; ++i) changed[i] *= 3;
        const onsets::Spectra changedSpectra(changed, spectra, onsets::HopsWithin(from));
        for (const onsets::Detector detector : onsets::kDetectors) {
            SCOPED_TRACE(onsets::NameOf(detector));
            const onsets::Memory memory = onsets::MemoriesOf(loud, kRate, detector, 1).back();
            const double threshold = 1.5 * onsets::DefaultThreshold(detector);
            const std::vector<long> whole = onsets::Find(onsets::Spectra(changed), kRate, detector, threshold, &memory);
            const onsets::Hearing before = onsets::Hear(spectra, kRate, detector, threshold, &memory, {});
            EXPECT_THAT(
                onsets::Hear(changedSpectra, kRate, detector, threshold, &memory, {}, &before, onsets::HopsWithin(from))
                    .onsets,
                testing::ElementsAreArray(whole));
            const onsets::Hearing beforeNear = onsets::Hear(spectra, kRate, detector, threshold, &memory, taps);
            EXPECT_THAT(NearTaps(beforeNear.onsets, taps), testing::ElementsAreArray(NearTaps(before.onsets, taps)));
            const onsets::Hearing againNear = onsets::Hear(changedSpectra, kRate, detector, threshold, &memory, taps,
                                                           &beforeNear, onsets::HopsWithin(from));
            EXPECT_THAT(NearTaps(againNear.onsets, taps), testing::ElementsAreArray(NearTaps(whole, taps)));
            changesHeard |= NearTaps(whole, taps) != NearTaps(before.onsets, taps);
        }
    }
    EXPECT_TRUE(changesHeard);
}

TEST(Onsets, TapsFarApartAmongManyOnsetsAreHeardAsInTheWhole) {
    // A pluck every 47 ms, each at one of five pitches, over a hum: the detector finds onsets closer together than the
    // 50 ms that must lie between two, so what it finds near a tap hangs on the last onset it found before.
    std::vector<float> mono(2 * kRate);
    const double pitches[] = {262, 330, 392, 523, 659};
    for (int pluck = 0; pluck * 0.047 < 1.9; ++pluck) {
        const double start = 0.05 + pluck * 0.047;
        for (auto i = static_cast<std::size_t>(start * kRate); i < (start + 0.1) * kRate && i < mono.size(); ++i) {
            const double age = static_cast<double>(i) / kRate - start;
            mono[i] += static_cast<float>(0.2 * std::exp(-age / 0.03) *
                                          std::sin(2 * std::numbers::pi * pitches[pluck % 5] * age));
        }
    }
    for (std::size_t i = 0; i < mono.size(); ++i) {
        mono[i] += static_cast<float>(0.02 * std::sin(2 * std::numbers::pi * 110 * static_cast<double>(i) / kRate));
    }
    const onsets::Spectra spectra(mono);
    for (const onsets::Detector detector : onsets::kDetectors) {
        SCOPED_TRACE(onsets::NameOf(detector));
        const onsets::Memory memory = onsets::MemoriesOf(spectra, kRate, detector, 1).at(10);
        const std::vector<long> whole = onsets::Find(spectra, kRate, detector, std::nullopt, &memory);
        // Two taps 0.4 s apart, at every 7 ms of a pluck's spacing and beyond.
        for (int shift = 0; shift < 12; ++shift) {
            SCOPED_TRACE(shift);
            const std::vector<long> taps{std::lround((0.6 + 0.007 * shift) * kRate),
                                         std::lround((1.0 + 0.007 * shift) * kRate)};
            EXPECT_THAT(NearTaps(onsets::Hear(spectra, kRate, detector, std::nullopt, &memory, taps).onsets, taps),
                        testing::ElementsAreArray(NearTaps(whole, taps)));
        }
    }
}

}  // namespace
