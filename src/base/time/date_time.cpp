/*
 * Converts between tick counts, calendar fields, the packed and file-time forms, and local and UTC
 * readings. Ticks count from the start of year 1, and calendar work shifts them by the day number
 * of the Unix epoch to use std::chrono. Local times made from an instant come from
 * LocalFromUtcTicks, which remembers the offset, so that going back to UTC finds the same instant
 * even in an hour that the clocks repeat.
 */
#include "base/time/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "base/time/time_picture.h"

namespace base {
namespace {

// The last tick of 9999-12-31. The range has 3,652,059 days, and one tick comes off because
// counting starts at 0.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719'162;
// The start of 1601-01-01, counted from 0001-01-01.
constexpr std::int64_t kFileTimeEpochTicks = 584'388 * TimeSpan::kTicksPerDay;
constexpr std::uint64_t kLocalBit = 1ULL << 63;
constexpr std::int64_t kUtcBit = 1LL << 62;
// kMaxTicks is about 3.16e18 and 2^62 about 4.61e18, so the ticks of a reading never reach the two
// flag bits.
constexpr std::int64_t kTicksMask = kUtcBit - 1;
constexpr std::string_view kIsoFormat = "yyyy-MM-ddTHH:mm:ss.fffffff";

[[noreturn]] void ThrowImpossibleDate() {
    throw std::out_of_range("No such date or time");
}

std::int64_t ClampTicks(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
}

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

// In whole minutes, as the text of an offset has no seconds.
TimeSpan ZoneOffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kUnixEpochDays * TimeSpan::kTicksPerDay) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {0, static_cast<int>(local.tm_gmtoff / 60), 0};
}

bool IsIsoFormat(std::string_view format) {
    return format == "O" || format == "o";
}

std::string FormatReading(DateTime reading, TimeSpan offset, std::string_view format) {
    return FormatTimeFields({reading.Year(), reading.Month(), reading.Day(), reading.TimeOfDay(), offset}, format);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > kMaxTicks) ThrowImpossibleDate();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    const auto date = std::chrono::year(year) / month / day;
    // The fields are checked as plain ints too, because std::chrono keeps months and days in a
    // small unsigned type, where 257 could pass for 1. date.ok() then finds days that the month
    // lacks, such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        ThrowImpossibleDate();
    }
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays;
    ticks_ = days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxTicks);
}

DateTime DateTime::LocalFromUtcTicks(std::int64_t utcTicks) {
    DateTime local(ClampTicks(utcTicks + ZoneOffsetAt(utcTicks).Ticks()), DateTimeKind::Local);
    // Taken from the clamped reading, so that reading minus offset is still utcTicks. At the very
    // last tick in a +09:00 zone the reading cannot move on, and the offset becomes zero.
    local.knownOffset_ = TimeSpan(local.ticks_ - utcTicks);
    return local;
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    std::int64_t ticks = packed & kTicksMask;
    if (packed >= 0) return DateTime(ticks, (packed & kUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
    // East of Greenwich, the first hours of year 1 are a negative instant, which wraps around.
    if (ticks > kUtcBit - TimeSpan::kTicksPerDay) ticks -= kUtcBit;
    // An instant may lie up to a day past the maximum, since 9999-12-31 20:00 at -05:00 is 01:00
    // UTC on the next day. The zone's offset brings it back into range.
    if (ticks > kMaxTicks + TimeSpan::kTicksPerDay) ThrowImpossibleDate();
    return LocalFromUtcTicks(ticks);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ != DateTimeKind::Local) return kind_ == DateTimeKind::Utc ? ticks_ | kUtcBit : ticks_;
    // The instant can be negative: 0001-01-01 00:00 at +09:00 is nine hours before tick 0. The
    // mask keeps its low 62 bits, a value just under 2^62, from which FromBinary subtracts 2^62
    // again.
    return static_cast<std::int64_t>(((ticks_ - UtcOffset().Ticks()) & kTicksMask) | kLocalBit);
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    // The epoch is subtracted from the limit because adding it to a huge fileTime could overflow
    // before the check.
    if (fileTime < 0 || fileTime > kMaxTicks - kFileTimeEpochTicks) ThrowImpossibleDate();
    return LocalFromUtcTicks(fileTime + kFileTimeEpochTicks);
}

std::int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ticks_ - kFileTimeEpochTicks;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

DateTime DateTime::ToLocalTime() const {
    return kind_ == DateTimeKind::Local ? *this : LocalFromUtcTicks(ticks_);
}

DateTime DateTime::ToUniversalTime() const {
    return DateTime(ClampTicks(ticks_ - UtcOffset().Ticks()), DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    if (kind_ == DateTimeKind::Utc) return {};
    // Adding or subtracting a span builds a new DateTime without this offset, so the result asks
    // the zone again.
    if (knownOffset_) return *knownOffset_;
    // The zone can only be asked about an instant, so the reading is first treated as UTC and the
    // offset found there gives a better instant to ask about. Take a zone that goes from +1 to +2
    // at 01:00 UTC: a reading of 01:30 that day first finds +2, then asks at 23:30 UTC the day
    // before and gets the right +1.
    return ZoneOffsetAt(ticks_ - ZoneOffsetAt(ticks_).Ticks());
}

std::string DateTime::ToString(std::string_view format) const {
    if (!IsIsoFormat(format)) return FormatReading(*this, UtcOffset(), format.empty() ? "yyyy-MM-dd HH:mm:ss" : format);
    if (kind_ == DateTimeKind::Local) return DateTimeOffset(*this).ToString();
    // The ISO form shows the kind: a local time ends in its offset, a UTC time in Z, and an
    // unspecified one in neither.
    return FormatReading(*this, {}, kIsoFormat) + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

DateTime DateTimeOffset::UtcDateTime() const {
    // The instant can leave the range when the reading is near its end, so it is clamped here,
    // while comparisons use the unclamped ticks.
    return DateTime(ClampTicks(UtcTicks()), DateTimeKind::Utc);
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    const bool iso = format.empty() || IsIsoFormat(format);
    return FormatReading(reading_, offset_, iso ? std::string(kIsoFormat) + "zzz" : std::string(format));
}

}  // namespace base
