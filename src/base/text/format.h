// Values as text, and composite formats such as "{0} of {1:D2}", the form that translated texts use.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "base/text/enum_names.h"
#include "base/text/numbers.h"

namespace base {

// Takes texts, numbers (numbers.h lists their formats), bools ("True", "False"), enums (by name), and any class with
// a ToString member.
template <class T>
std::string ToString(const T& value, [[maybe_unused]] std::string_view format = {}) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (Enum<T>) {
        return EnumName(value);
    } else if constexpr (std::signed_integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), format);
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatNumber(static_cast<std::uint64_t>(value), format);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, format);
    } else if constexpr (requires { value.ToString(format); }) {
        return value.ToString(format);
    } else {
        return value.ToString();
    }
}

// A view of one value to be formatted; it must not outlive the value.
class FormatItem {
public:
    template <class T>
    explicit FormatItem(const T& value)
        : value_(static_cast<const void*>(&value)), write_([](const void* erased, std::string_view format) {
              return base::ToString(*static_cast<const T*>(erased), format);
          }) {}

    std::string ToString(std::string_view format) const { return write_(value_, format); }

private:
    const void* value_;
    std::string (*write_)(const void*, std::string_view);
};

std::string FormatItems(std::string_view pattern, std::span<const FormatItem> items);

// An item is {index[,width][:format]}; doubled braces stand for themselves. Throws FormatError at a stray brace or an
// index without a value.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatItems(pattern, std::array<FormatItem, sizeof...(Values)>{FormatItem(values)...});
}

}  // namespace base
