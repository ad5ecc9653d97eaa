/*
 * Makes spans from fractional counts of a unit, rounded to the nearest tick, and writes spans as
 * text.
 */
#include "base/time/time_span.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/time/time_picture.h"

namespace base {

TimeSpan TimeSpan::FromUnits(double count, std::int64_t ticksPerUnit) {
    constexpr double kMostTicks = 0x1p62;
    const double ticks = count * static_cast<double>(ticksPerUnit);
    // Negated so that NaN, which compares false with everything, is refused as well.
    if (!(std::abs(ticks) < kMostTicks)) throw std::out_of_range("The length of time is out of range");
    return TimeSpan(std::llround(ticks));
}

std::string TimeSpan::ToString(std::string_view format) const {
    const TimeSpan length(std::abs(ticks_));
    const TimeFields fields{.day = length.Days(), .timeOfDay = length};
    if (!format.empty()) return FormatTimeFields(fields, format);
    // The fields hold the absolute length, so the minus is put in as text. Minus 36 hours gives
    // the format "-d.hh:mm:ss" and the text "-1.12:00:00".
    return FormatTimeFields(fields, std::string(ticks_ < 0 ? "-" : "") + (Days() != 0 ? "d." : "") + "hh:mm:ss" +
                                        (ticks_ % kTicksPerSecond != 0 ? ".fffffff" : ""));
}

}  // namespace base
