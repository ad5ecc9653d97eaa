// A length of time, in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// Keeps a length of time as one signed 64-bit count of ticks, from which the parts and totals are
// worked out on request. Fractional counts of a unit enter through FromUnits, which checks the
// range and rounds, while the constructors and operators work on whole ticks directly. Date
// arithmetic, zone offsets and times of day all use this type.
class TimeSpan {
public:
    // The unit constants build on one another and are 64-bit, so products with them are worked out
    // in 64 bits as well.
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    // Explicit, so a bare number does not turn into a span without the unit being plain.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // The parts may go beyond what a clock shows: (0, 90, 0) is an hour and a half. ZoneOffsetAt
    // relies on this and passes a whole offset as minutes.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // These throw std::out_of_range when the length does not fit.
    static TimeSpan FromMilliseconds(double count) { return FromUnits(count, kTicksPerMillisecond); }
    static TimeSpan FromSeconds(double count) { return FromUnits(count, kTicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return FromUnits(count, kTicksPerMinute); }
    static TimeSpan FromHours(double count) { return FromUnits(count, kTicksPerHour); }
    static TimeSpan FromDays(double count) { return FromUnits(count, kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    // The parts as a clock shows them, all negative in a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    // Division drops the fraction toward zero before the remainder is taken. 36 hours give 12 here
    // and 1 in Days(); minus 90 minutes give -1 here and -30 in Minutes().
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    // The totals give the whole length in one unit: for 90 minutes this is 1.5, while Hours() is
    // 1.
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    // A format is made of d, hh, mm, ss and f to fffffff; a backslash quotes one character. None gives
    // [-][d.]hh:mm:ss[.fffffff].
    std::string ToString(std::string_view format = {}) const;

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    // Compares the ticks, so negative spans come before zero. The defaulted operator supplies ==
    // too.
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Limits the result to less than 2^62 ticks either way, so the sum of two such spans still
    // fits in 64 bits.
    static TimeSpan FromUnits(double count, std::int64_t ticksPerUnit);

    std::int64_t ticks_ = 0;
};

}  // namespace base
