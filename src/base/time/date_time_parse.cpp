/*
 * Reads ISO-like text with one regular expression that both TryParse methods share. ParseIsoTime
 * gives the reading and, if written, the offset; DateTime then converts a text with an offset to
 * local time, while DateTimeOffset keeps that offset or else takes the local one.
 */
#include <regex>
#include <stdexcept>

#include "base/text/numbers.h"
#include "base/time/date_time.h"

namespace base {
namespace {

struct ParsedTime {
    DateTime reading;
    std::optional<TimeSpan> offset;
};

std::optional<ParsedTime> ParseIsoTime(std::string_view text) {
    enum Group { Year = 1, Month, Day, Hour, Minute, Second, Fraction, Zone, Sign, ZoneHours, ZoneMinutes };
    static const std::regex pattern(R"(\s*(\d{4})-(\d\d)-(\d\d)(?:[T ](\d\d):(\d\d)(?::(\d\d)(?:\.(\d+))?)?)?)"
                                    R"( ?(Z|([+-])(0\d|1[0-4]):?([0-5]\d))?\s*)");
    constexpr std::size_t kLongestText = 64, kFractionDigits = 7;
    std::match_results<std::string_view::const_iterator> match;
    // The length is tested first, which bounds the work of the regular expression.
    if (text.size() > kLongestText || !std::regex_match(text.begin(), text.end(), match, pattern)) return std::nullopt;

    const auto number = [&match](Group group) { return TryParse<int>(match.str(group)).value_or(0); };
    std::string fraction = match.str(Fraction);
    // Makes the fraction a count of ticks: "5" becomes 5000000, half a second. Digits after the
    // seventh are cut off, not rounded.
    fraction.resize(kFractionDigits, '0');
    const TimeSpan offset(number(ZoneHours), number(ZoneMinutes), 0);
    // The pattern accepts any two digits, so month 13 or hour 25 gets this far and is refused by
    // the constructor's exception.
    try {
        const DateTime whole(number(Year), number(Month), number(Day), number(Hour), number(Minute), number(Second));
        ParsedTime parsed{whole + TimeSpan(Parse<int>(fraction))};
        // Z leaves the hour and minute groups empty, so its offset is zero. The sign applies to
        // the whole span: -03:30 is minus 210 minutes.
        if (match[Zone].matched) parsed.offset = match[Sign] == "-" ? -offset : offset;
        return parsed;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto parsed = ParseIsoTime(text);
    if (!parsed) return std::nullopt;
    return parsed->offset ? DateTimeOffset(parsed->reading, *parsed->offset).LocalDateTime() : parsed->reading;
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    const auto parsed = ParseIsoTime(text);
    if (!parsed) return std::nullopt;
    return DateTimeOffset(parsed->reading, parsed->offset.value_or(parsed->reading.UtcOffset()));
}

}  // namespace base
