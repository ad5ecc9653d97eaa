// Records (base/record.h) to and from JSON text.
//
// A member may be a bool, a number, an enum (as its number), a string, a DateTimeOffset (as ISO 8601), a record, or a
// vector, optional or shared_ptr of these. Members are written in their listed order, and 64-bit integers stay exact.
// Reading ignores unknown members; missing and null ones keep their defaults.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/record.h"

namespace base {

class DateTimeOffset;

// Malformed JSON, or a value of the wrong type or range.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };

namespace json {

using Node = nlohmann::ordered_json;

// Far deeper than anything that the program writes.
inline constexpr int kDeepestNesting = 64;

// The steps below are functions so that only one file has to compile the JSON library.
std::shared_ptr<Node> NewDocument();
// Throws JsonError for malformed JSON, and for arrays and objects nested deeper than kDeepestNesting.
std::shared_ptr<Node> ParseDocument(std::string_view text);
std::string Print(const Node& node, JsonStyle style);

void MakeObject(Node& node);
void MakeArray(Node& node);
Node& AddMember(Node& object, std::string_view name);
Node& AddElement(Node& array);
void WriteScalar(Node& node, bool value);
void WriteScalar(Node& node, std::int64_t value);
void WriteScalar(Node& node, std::uint64_t value);
void WriteScalar(Node& node, float value);
void WriteScalar(Node& node, double value);
void WriteScalar(Node& node, const std::string& value);
void WriteScalar(Node& node, const DateTimeOffset& value);

// Null when the member is missing or null.
const Node* FindMember(const Node& object, std::string_view name);
std::vector<const Node*> Elements(const Node& array);
std::int64_t ReadSigned(const Node& node, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Node& node, std::uint64_t max);
void ReadScalar(const Node& node, bool& value);
void ReadScalar(const Node& node, float& value);
void ReadScalar(const Node& node, double& value);
void ReadScalar(const Node& node, std::string& value);
void ReadScalar(const Node& node, DateTimeOffset& value);
[[noreturn]] void ThrowInMember(std::string_view name, const JsonError& error);

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Shared = std::same_as<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <class T>
void Write(Node& node, const T& value) {
    if constexpr (Record<T>) {
        MakeObject(node);
        ForEachMember(value,
                      [&node](std::string_view name, const auto& member) { Write(AddMember(node, name), member); });
    } else if constexpr (List<T>) {
        MakeArray(node);
        for (const auto& element : value) Write(AddElement(node), element);
    } else if constexpr (Optional<T> || Shared<T>) {
        if (value) Write(node, *value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(node, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T>) {
        WriteScalar(node, static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value));
    } else {
        WriteScalar(node, value);
    }
}

template <class T>
void Read(const Node& node, T& value) {
    if constexpr (Record<T>) {
        ForEachMember(value, [&node](std::string_view name, auto& member) {
            const Node* found = FindMember(node, name);
            try {
                if (found) Read(*found, member);
            } catch (const JsonError& error) {
                ThrowInMember(name, error);
            }
        });
    } else if constexpr (List<T>) {
        value.clear();
        for (const Node* element : Elements(node)) Read(*element, value.emplace_back());
    } else if constexpr (Optional<T>) {
        Read(node, value.emplace());
    } else if constexpr (Shared<T>) {
        value = std::make_shared<typename T::element_type>();
        Read(node, *value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read(node, number);
        value = static_cast<T>(number);
    } else if constexpr (std::signed_integral<T>) {
        value = static_cast<T>(ReadSigned(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (Integer<T>) {
        value = static_cast<T>(ReadUnsigned(node, std::numeric_limits<T>::max()));
    } else {
        ReadScalar(node, value);
    }
}

}  // namespace json

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    const auto document = json::NewDocument();
    json::Write(*document, value);
    return json::Print(*document, style);
}

// Throws JsonError, whose message names the member at fault.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    json::Read(*json::ParseDocument(text), value);
    return value;
}

}  // namespace base
