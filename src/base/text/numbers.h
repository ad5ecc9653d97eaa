// Numbers to and from text, the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

// A text that does not parse, or a format that means nothing.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
bool ParseInto(std::string_view text, bool& value);
bool ParseInto(std::string_view text, std::int64_t& value);
bool ParseInto(std::string_view text, std::uint64_t& value);
bool ParseInto(std::string_view text, float& value);
bool ParseInto(std::string_view text, double& value);
[[noreturn]] void ThrowUnparsable(std::string_view text);
}  // namespace detail

// White space around the number and a sign are allowed; a floating-point one may have an exponent and ',' groups.
// A bool is "true" or "false" in any case. Nothing when the text is malformed or the value does not fit.
template <class T>
    requires std::is_arithmetic_v<T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::floating_point<T> || std::same_as<T, bool>) {
        T value{};
        return detail::ParseInto(text, value) ? std::optional(value) : std::nullopt;
    } else {
        std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t> wide = 0;
        const bool fits = detail::ParseInto(text, wide) && wide >= std::numeric_limits<T>::min() &&
                          wide <= std::numeric_limits<T>::max();
        return fits ? std::optional(static_cast<T>(wide)) : std::nullopt;
    }
}

// As TryParse, but throws FormatError.
template <class T>
T Parse(std::string_view text) {
    if (const auto value = TryParse<T>(text)) return *value;
    detail::ThrowUnparsable(text);
}

// Formats: none (the shortest exact form), "D2" (at least two digits), "N0" (grouped, no decimals), "F1", "X2", or a
// picture of '0' and '#' such as "00", "0.0", "##.##" and "#,###" (which gives nothing for zero). Halves round outward.
std::string FormatNumber(std::int64_t value, std::string_view format);
std::string FormatNumber(std::uint64_t value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);
std::string FormatNumber(double value, std::string_view format);

}  // namespace base
