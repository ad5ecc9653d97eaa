// Changing the byte order of numbers.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <type_traits>

namespace SWUtility::BitConvertUtility {

template <class T>
    requires std::is_arithmetic_v<T>
constexpr T ConvertEndian(T value) {
    auto bytes = std::bit_cast<std::array<std::byte, sizeof(T)>>(value);
    std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

}  // namespace SWUtility::BitConvertUtility
