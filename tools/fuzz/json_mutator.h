// Changing bytes at random mostly breaks a JSON text, which then gets no further than the parser. This keeps it whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// The text with one of its values replaced by an awkward one; nothing when it is not JSON.
std::optional<std::string> WithAwkwardValue(std::string_view text, unsigned seed);

}  // namespace fuzz
