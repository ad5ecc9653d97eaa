/*
 * Checks dates, durations and the clock against fixed values, in several time zones. TimeZone and
 * WallClock objects put a zone or a time source in place for a scope, and the calls on DateTime
 * inside it answer accordingly. The packed form is the 64-bit number of ToBinary and FromBinary,
 * which holds the ticks together with the kind of time.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "base/text/format.h"
#include "base/time/wall_clock.h"
#include "support/surroundings/time_zone.h"

namespace base {
namespace {

TEST(TimeZones, PackedTimesComeBackUnchangedEverywhere) {
    // Midnight UTC on 1 January 2024 is tick 638396640000000000. With INT64_MIN added, which sets
    // the top bit, it is packed as a local time.
    constexpr std::int64_t kNewYear2024 = -8584975396854775808;
    // Both of these read 01:30 in New York, on the night the clocks go back.
    const auto repeated = [](int hour) { return DateTime(2024, 11, 3, hour, 30).Ticks() + INT64_MIN; };
    // One hour before tick 0, wrapped around within the 62 bits below the top two. A local time
    // early in year one has such a UTC value in a zone ahead of UTC.
    const std::int64_t beforeYearOne = INT64_MIN + (1LL << 62) - TimeSpan::kTicksPerHour;
    for (const char* zone : {"UTC", "Asia/Seoul", "America/New_York"}) {
        const support::TimeZone there(zone);
        for (const std::int64_t packed :
             {0L, 1L << 62, INT64_MIN, kNewYear2024, repeated(5), repeated(6), beforeYearOne}) {
            // 05:30 and 06:30 UTC both read 01:30 in New York that night, so the number survives
            // only if the time remembers which of the two hours it is in.
            EXPECT_EQ(DateTime::FromBinary(packed).ToBinary(), packed) << zone;
        }
    }
    const support::TimeZone there("Asia/Seoul");
    // Nine in the morning in Seoul is midnight UTC, hence the same packed number.
    EXPECT_EQ(DateTime(2024, 1, 1, 9, 0, 0, DateTimeKind::Local).ToBinary(), kNewYear2024);
    EXPECT_EQ(DateTime::FromBinary(kNewYear2024).ToString("O"), "2024-01-01T09:00:00.0000000+09:00");
    EXPECT_EQ(DateTime::UnixEpoch().ToFileTime(), 116444736000000000);
    // This is below 2^62, so no kind bit is set and the whole number counts as ticks, more than
    // the year 9999 reaches.
    EXPECT_THROW(DateTime::FromBinary(4'000'000'000'000'000'000), std::out_of_range);
}

TEST(DateTimeText, IsWrittenAndReadBack) {
    for (const char* text : {"0001-01-01T00:00:00.0000000+00:00", "2024-02-29T23:59:58.1234567-03:30"}) {
        EXPECT_EQ(DateTimeOffset::TryParse(text).value().ToString(), text);
    }
    // Different offsets, same instant: 09:30 at +09:00 is 00:30 UTC.
    EXPECT_EQ(DateTimeOffset::TryParse("2024-05-01T09:30+09:00"), DateTimeOffset::TryParse("2024-05-01 00:30:00Z"));
    for (const char* text : {"", "soon", "2023-02-29", "2024-01-01T24:00", "0000-01-01"}) {
        EXPECT_FALSE(DateTimeOffset::TryParse(text)) << text;
    }
    EXPECT_EQ(DateTime(2024, 5, 1, 9, 3, 7).AddMilliseconds(45).ToString("yy-MM-dd HH:mm:ss.fff"),
              "24-05-01 09:03:07.045");
    // 83.456 seconds are 1:23.456, and "ff" cuts to .45 without rounding up. 25 hours and a second
    // are written as one day, 01:00:01, with the sign in front.
    EXPECT_EQ(Format(R"({0:mm\:ss\.ff} {1})", TimeSpan::FromSeconds(83.456), -TimeSpan(25, 0, 1)),
              "01:23.45 -1.01:00:01");
}

TEST(WallClock, AdvancesBetweenReadsAndCanBeSetBack) {
    DateTime time(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The source reads the variable by reference, so assigning to it moves the clock.
    const WallClock clock([&time] { return time; });
    EXPECT_EQ(DateTime::UtcNow(), time);
    // The source stands still, yet the second read is one tick later. A source set back is
    // followed at once, as the last check shows.
    EXPECT_EQ(DateTime::UtcNow(), time + TimeSpan(1));
    time = time.AddDays(-1);
    EXPECT_EQ(DateTime::UtcNow(), time);
}

}  // namespace
}  // namespace base
