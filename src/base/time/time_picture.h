// The custom formats that dates and lengths of time share.
#pragma once

#include <string>
#include <string_view>

#include "base/time/time_span.h"

namespace base {

struct TimeFields {
    int year = 0, month = 0, day = 0;
    TimeSpan timeOfDay;
    TimeSpan utcOffset;
};

// Each run of y, M, d, H, h, m, s, f or z is a field, padded to the run's length; a backslash quotes one character.
std::string FormatTimeFields(const TimeFields& fields, std::string_view format);

}  // namespace base
