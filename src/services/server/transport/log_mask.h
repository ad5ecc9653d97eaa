// Keeps tokens and account ids out of the log.
#pragma once

#include <string>
#include <string_view>

namespace SW {

inline constexpr std::string_view kMasked = "***";

// A request or reply body with its secrets masked. Of a text that is no JSON object or array, only the length is given.
std::string MaskedForLog(std::string_view body);

}  // namespace SW
