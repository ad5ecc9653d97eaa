/*
 * Cuts a format into runs of one repeated character and renders each as a field, or copies it when
 * the character names none.
 */
#include "base/time/time_picture.h"

#include <cstdlib>

#include <fmt/format.h>

namespace base {
namespace {

std::string FormatTimeField(const TimeFields& fields, std::string_view run) {
    // The run's length is a minimum width: month 5 under "MM" gives 05, and month 12 under "M"
    // still gives 12.
    const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y':
            return padded(run.size() <= 2 ? fields.year % 100 : fields.year);
        case 'M':
            return padded(fields.month);
        case 'd':
            return padded(fields.day);
        case 'H':
        case 'h':
            return padded(fields.timeOfDay.Hours());
        case 'm':
            return padded(fields.timeOfDay.Minutes());
        case 's':
            return padded(fields.timeOfDay.Seconds());
        case 'f':
            // All seven digits are made and the first ones kept, so the fraction is cut, not
            // rounded: 1,234,567 ticks under "fff" give 123.
            return fmt::format("{:07}", fields.timeOfDay.Ticks() % TimeSpan::kTicksPerSecond).substr(0, run.size());
        case 'z':
            // The sign comes from the whole offset, because at -00:30 the hours are 0 and would
            // lose it.
            return fmt::format("{}{:02}:{:02}", fields.utcOffset < TimeSpan() ? '-' : '+',
                               std::abs(fields.utcOffset.Hours()), std::abs(fields.utcOffset.Minutes()));
        default:
            return std::string(run);
    }
}

}  // namespace

std::string FormatTimeFields(const TimeFields& fields, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        const bool quoted = format.front() == '\\';
        // For the last run the search finds nothing, and substr takes all that is left. A lone
        // backslash at the end adds nothing.
        const auto run = format.substr(0, quoted ? 2 : format.find_first_not_of(format.front()));
        text += quoted ? std::string(run.substr(1)) : FormatTimeField(fields, run);
        format.remove_prefix(run.size());
    }
    return text;
}

}  // namespace base
