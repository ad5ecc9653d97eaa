// One argument of a log call, held without copying its text.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace SW {

// It refers to the caller's text, so it must not outlive the call it is made for.
struct LogValue {
    // Anything that is neither a text nor a number, by its ToString().
    struct Described {
        std::string text;
    };

    LogValue() = default;
    LogValue(std::nullptr_t) {}
    LogValue(bool flag) : value(flag) {}
    LogValue(char character) : value(character) {}
    LogValue(std::signed_integral auto number) : value(std::int64_t{number}) {}
    LogValue(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    LogValue(float number) : value(number) {}
    LogValue(double number) : value(number) {}
    LogValue(const char* text) : value(std::string_view(text)) {}
    LogValue(std::string_view text) : value(text) {}
    LogValue(const std::string& text) : value(std::string_view(text)) {}
    template <class T>
        requires requires(const T& object) { std::string(object.ToString()); }
    LogValue(const T& object) : value(Described{object.ToString()}) {}

    // Empty for null.
    std::string Text() const;

    std::variant<std::nullptr_t, bool, char, std::int64_t, std::uint64_t, float, double, std::string_view, Described>
        value;
};

// Composite formatting, with specifiers such as {0:D2}. A malformed format comes back as it is.
std::string FormatLogValues(std::string_view format, std::span<const LogValue> args);

}  // namespace SW
