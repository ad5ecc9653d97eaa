// Standard Base64 (RFC 4648).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SW {

std::string ToBase64(std::string_view bytes);
// White space is ignored. Nothing for a text that is not Base64.
std::optional<std::string> FromBase64(std::string text);

}  // namespace SW
