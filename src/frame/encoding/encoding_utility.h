// Between text and the bytes of a file. Both are UTF-8 strings here, so only malformed input changes.
#pragma once

#include <string>
#include <string_view>

#include "base/text/utf8.h"

namespace SWUtility::EncodingUtility {

inline std::string GetBytes(std::string_view text) {
    return std::string(text);
}

// Malformed sequences become U+FFFD.
inline std::string GetString(std::string_view bytes) {
    return base::RepairUtf8(bytes);
}

}  // namespace SWUtility::EncodingUtility
