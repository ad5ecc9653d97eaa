// The 128-bit content hash of an asset package.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SW {

struct Hash128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    // Anything but 32 hexadecimal digits gives no hash.
    static Hash128 Parse(std::string_view text);
    std::string ToString() const;

    // All zero stands for no hash.
    bool IsValid() const { return high != 0 || low != 0; }
    bool operator==(const Hash128&) const = default;
};

}  // namespace SW
