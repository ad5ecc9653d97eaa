// A table cell's text as a value, whatever the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text/numbers.h"
#include "base/text/strings.h"

namespace SWUtility::ParseUtility {

template <class T, class... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

// A malformed or out-of-range number throws base::FormatError. Any kind not named here gives its default.
template <class T>
T GetValue([[maybe_unused]] std::string_view value) {
    if constexpr (OneOf<T, std::int32_t, float, std::int64_t, std::int16_t, std::uint8_t, double>) {
        return base::Parse<T>(value);
    } else if constexpr (std::same_as<T, bool>) {
        return base::EqualsIgnoringCase(value, "true");
    } else if constexpr (std::same_as<T, std::string>) {
        return std::string(value);
    } else {
        return T{};
    }
}

}  // namespace SWUtility::ParseUtility

namespace SW::ParsingExtensions {

// A number or a bool, or `def` when the text is none.
template <class T>
T Parse(std::string_view text, T def) {
    return base::TryParse<T>(text).value_or(def);
}

}  // namespace SW::ParsingExtensions
