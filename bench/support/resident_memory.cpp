/*
 * Reads the process's current and peak resident memory from Linux's /proc/self/status.
 */
#include "support/resident_memory.h"

#include <string>
#include <string_view>

#include "base/files.h"

namespace bench {
namespace {

double StatusMegabytes(std::string_view field) {
    // The file counts units of 1024 bytes, so 200,000 becomes 204.8 MB.
    constexpr double kMegabytesInUnit = 1024 / 1e6;
    const std::string status = base::ReadFile("/proc/self/status").value_or("");
    // stod skips the blanks after the field's name and stops at the unit.
    return std::stod(status.substr(status.find(field) + field.size())) * kMegabytesInUnit;
}

}  // namespace

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}

}  // namespace bench
