// Levels in decibels, as every measure of sound reads them.
#pragma once

#include <algorithm>
#include <cmath>

namespace base {

// Of a power ratio; silence reads as -200 dB.
inline double Decibels(double power) {
    return 10 * std::log10(std::max(power, 1e-20));
}

inline double PowerOfDecibels(double decibels) {
    return std::pow(10.0, decibels / 10);
}

}  // namespace base
