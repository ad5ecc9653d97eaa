// Loudness as the ear weighs it: the K-weighted, gated mean power of a sound, in dB of full scale (LKFS).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "base/decibels.h"

namespace platform {

namespace loudness_detail {

struct Biquad {
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;

    double operator()(double in) {
        const double out = b0 * in + z1;
        z1 = b1 * in - a1 * out + z2;
        z2 = b2 * in - a2 * out;
        return out;
    }
};

// The head's shelf above about 1.7 kHz, then the ear's fall below about 40 Hz, at any rate.
inline Biquad Shelf(double rate) {
    constexpr double kHertz = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kHertz / rate);
    const double vh = std::pow(10.0, kGainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    return {(vh + vb * k / kQ + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / kQ + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

inline Biquad HighPass(double rate) {
    constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kHertz / rate);
    const double a0 = 1 + k / kQ + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0};
}

}  // namespace loudness_detail

// Of interleaved samples from -1 to 1, over blocks of 400 ms every 100 ms, leaving out the silent ones and those
// 10 dB under the rest.
inline double KWeightedLoudness(std::span<const float> samples, int channels, int sampleRate) {
    using namespace loudness_detail;
    constexpr double kOffsetDb = -0.691, kSilentDb = -70, kRelativeGateDb = -10;
    const std::size_t frames = samples.size() / channels;
    std::vector<double> weighted(frames);
    for (int channel = 0; channel < channels; ++channel) {
        Biquad shelf = Shelf(sampleRate), highPass = HighPass(sampleRate);
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double out = highPass(shelf(samples[frame * channels + channel]));
            weighted[frame] += out * out;
        }
    }
    const auto hop = static_cast<std::size_t>(sampleRate / 10);
    const std::size_t block = 4 * hop;
    std::vector<double> powers;
    for (std::size_t from = 0; from + block <= frames; from += hop) {
        double sum = 0;
        for (std::size_t frame = from; frame < from + block; ++frame) sum += weighted[frame];
        powers.push_back(sum / static_cast<double>(block));
    }
    const auto toDb = [&](double power) { return kOffsetDb + base::Decibels(power); };
    const auto meanAbove = [&](double gateDb) {
        double sum = 0;
        int count = 0;
        for (const double power : powers) {
            if (toDb(power) <= gateDb) continue;
            sum += power;
            ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double ungated = meanAbove(kSilentDb);
    return toDb(meanAbove(toDb(ungated) + kRelativeGateDb));
}

}  // namespace platform
