// JSON arrays of records, where an empty array stands for "nothing".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/json.h"

namespace JsonHelper {

template <class T>
struct Wrapper {
    std::optional<std::vector<T>> items;
    RECORD(items)
};

inline std::string FixJson(std::string_view arrayJson) {
    return "{\"items\":" + std::string(arrayJson) + "}";
}

// Nothing for an empty text or exactly "[]". Throws base::JsonError.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    if (json.empty() || json == "[]") return std::nullopt;
    return base::FromJson<Wrapper<T>>(FixJson(json)).items;
}

// Compact; nothing for an empty list.
template <class T>
std::optional<std::string> ToListJson(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return base::ToJson(list);
}

}  // namespace JsonHelper
