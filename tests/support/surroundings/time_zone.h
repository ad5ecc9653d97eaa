// Puts the process in another time zone while it lives.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace support {

class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied, because setenv may invalidate what getenv returned.
        if (const char* before = std::getenv("TZ")) _before = before;
        MoveTo(zone);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { MoveTo(_before ? _before->c_str() : nullptr); }

private:
    // Null removes TZ, so a variable that was unset before is unset again, not left empty.
    static void MoveTo(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        // Makes the C library take up the changed TZ.
        tzset();
    }

    std::optional<std::string> _before;
};

}  // namespace support
