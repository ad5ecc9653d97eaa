// Lets a host or a test decide what time it is.
#pragma once

#include <functional>

#include "base/time/date_time.h"

namespace base {

// While it lives, DateTime::Now and UtcNow ask `now` in place of the system; the newest one counts. Even when `now`
// stands still, each reading is a tick later than the one before.
class WallClock {
public:
    explicit WallClock(std::function<DateTime()> now);
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;
    ~WallClock();

    // The system's time, in UTC.
    static DateTime SystemTime();

private:
    friend class DateTime;
    std::function<DateTime()> now_;
};

}  // namespace base
