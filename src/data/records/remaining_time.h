// The count-down of every daily limit.
#pragma once

#include <algorithm>

#include "base/time/date_time.h"

namespace SW {

// Zero once the local time has come.
inline base::TimeSpan TimeUntil(base::DateTime localTime) {
    return std::max(localTime - base::DateTime::Now(), base::TimeSpan());
}

}  // namespace SW
