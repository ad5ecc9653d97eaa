// Text as a reader counts it: a letter with its accents and marks is one character.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Views into `text`, which is UTF-8. Malformed text comes back in one piece.
std::vector<std::string_view> SplitCharacters(std::string_view text);

}  // namespace engine
