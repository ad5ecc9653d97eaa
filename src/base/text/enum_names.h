// The names of any `enum class`, read from its one declaration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

template <class E>
concept Enum = std::is_enum_v<E>;

// Members from -1 up to this value are found. Specialise it for an enum with larger ones.
template <Enum E>
inline constexpr int kEnumLimit = 255;

namespace detail {
struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ReadEnumMembers(std::string_view signature, int firstValue);
std::string FindEnumName(const std::vector<EnumMember>& members, long long value);
std::optional<int> FindEnumValue(const std::vector<EnumMember>& members, std::string_view text);

// The compiler spells each value as its member's name, or as a cast when it has none.
template <auto... Values>
std::string_view SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <Enum E>
const std::vector<EnumMember>& EnumMembers() {
    constexpr int kFirst = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
    static const auto members = []<int... I>(std::integer_sequence<int, I...>) {
        return ReadEnumMembers(SpellValues<static_cast<E>(kFirst + I)...>(), kFirst);
    }(std::make_integer_sequence<int, kEnumLimit<E> - kFirst + 1>{});
    return members;
}
}  // namespace detail

// The member's name; the number, for a value that is no member.
template <Enum E>
std::string EnumName(E value) {
    return detail::FindEnumName(detail::EnumMembers<E>(), static_cast<long long>(value));
}

// Takes a member's exact name, or any number.
template <Enum E>
std::optional<E> ParseEnum(std::string_view text) {
    const auto value = detail::FindEnumValue(detail::EnumMembers<E>(), text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, by rising value.
template <Enum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : detail::EnumMembers<E>()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace base
