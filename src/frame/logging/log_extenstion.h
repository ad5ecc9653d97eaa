// A line of timing for a report that is being put together.
#pragma once

#include <string>
#include <string_view>

#include "base/text/format.h"
#include "base/time/time_span.h"

namespace LogExtenstion {

inline std::string& appandElapsed(std::string& report, std::string_view content, base::TimeSpan elapsed) {
    return report.append(content).append(base::Format(R"( ({0:mm\:ss\.ff} ms))", elapsed)).append("\n");
}

}  // namespace LogExtenstion
