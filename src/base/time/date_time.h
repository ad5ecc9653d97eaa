// Dates and times of the years 1 to 9999, in ticks of 100 ns. Leaving that range throws std::out_of_range.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/time/time_span.h"

namespace base {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

// A clock reading. Comparing and subtracting look at the readings alone, never at their kinds.
class DateTime {
public:
    // The minimum date: 0001-01-01 00:00:00, unspecified.
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Read from the wall clock (wall_clock.h).
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static constexpr DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateTimeKind::Utc}; }

    // The packed form: ticks in bits 0 to 61, bit 62 for UTC, bit 63 for a local time, which is packed as its UTC
    // instant.
    static DateTime FromBinary(std::int64_t packed);
    std::int64_t ToBinary() const;
    // Ticks since 1601-01-01 UTC, read as a local time.
    static DateTime FromFileTime(std::int64_t fileTime);
    std::int64_t ToFileTime() const;
    // Takes what DateTimeOffset does. A text with an offset gives a local time, any other an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    // An unspecified time is taken to be of the other kind. The results are clamped to the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // How far this reading is ahead of UTC; an unspecified time is taken as local.
    TimeSpan UtcOffset() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    // A format such as "yy-MM-dd HH:mm:ss.fff", or "O" for ISO 8601. None gives "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    static DateTime LocalFromUtcTicks(std::int64_t utcTicks);

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Of a local time made from an instant. When the clocks go back, the reading alone cannot tell which it was.
    std::optional<TimeSpan> knownOffset_;
};

// An instant, with the offset from UTC of the clock that showed it. Comparing and subtracting look at the instants.
class DateTimeOffset {
public:
    // The minimum value: 0001-01-01T00:00:00+00:00.
    constexpr DateTimeOffset() = default;
    DateTimeOffset(DateTime reading, TimeSpan offset) : reading_(reading.Ticks()), offset_(offset) {}
    explicit DateTimeOffset(DateTime time) : DateTimeOffset(time, time.UtcOffset()) {}

    static DateTimeOffset Now() { return DateTimeOffset(DateTime::Now()); }
    static DateTimeOffset UtcNow() { return DateTimeOffset(DateTime::UtcNow()); }
    static constexpr DateTimeOffset MinValue() { return {}; }
    // Takes yyyy-MM-dd[(T| )HH:mm[:ss[.fffffff]]][Z|+HH:mm|-HH:mm]. Without an offset the time is local.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);

    // What the clock showed, of unspecified kind.
    DateTime Reading() const { return reading_; }
    TimeSpan Offset() const { return offset_; }
    DateTime UtcDateTime() const;
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }

    // Formats as DateTime does, but none gives ISO 8601: 2024-05-01T09:30:00.0000000+09:00.
    std::string ToString(std::string_view format = {}) const;

    DateTimeOffset operator+(TimeSpan span) const { return {reading_ + span, offset_}; }
    TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }
    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    std::int64_t UtcTicks() const { return reading_.Ticks() - offset_.Ticks(); }

    DateTime reading_;
    TimeSpan offset_;
};

}  // namespace base
