/*
 * Converts a hash between two 64-bit halves and 32 hexadecimal digits, the high half first.
 */
#include "frame/archive/hash128.h"

#include <charconv>

#include <fmt/format.h>

namespace SW {

Hash128 Hash128::Parse(std::string_view text) {
    constexpr std::size_t kHalf = 16;
    const auto parseHalf = [text](std::size_t start, std::uint64_t& half) {
        const char* end = text.data() + start + kHalf;
        // Reading stops at the first character that is no digit, so a half counts only if all 16
        // were used.
        return std::from_chars(text.data() + start, end, half, 16).ptr == end;
    };
    Hash128 hash;
    return text.size() == 2 * kHalf && parseHalf(0, hash.high) && parseHalf(kHalf, hash.low) ? hash : Hash128{};
}

std::string Hash128::ToString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

}  // namespace SW
