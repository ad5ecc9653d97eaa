/*
 * Holds small typed values in a map that is filled from a JSON file at construction and written
 * back whole by Flush. Setters, Remove and Clear touch only the map and `_changed`, so a change
 * that is not followed by Flush is lost with the object.
 */
#include "platform/preferences.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/console.h"
#include "base/files.h"
#include "base/json/json.h"

namespace platform {
namespace {

// Far above what a few options take.
constexpr std::uintmax_t kLargestFile = 16U << 20U;

}  // namespace

// Whatever is refused is set aside, as the save is, so that the first flush does not write over it.
Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::optional<std::string> text;
    std::shared_ptr<base::json::Node> stored;
    try {
        text = base::ReadRegularFile(_file, kLargestFile);
        // A missing file is no refusal: there is nothing to set aside or to warn of.
        if (!text) return;
        stored = base::json::ParseDocument(*text);
        if (!stored->is_object()) throw base::JsonError("it is no JSON object");
    } catch (const std::runtime_error& refusal) {
        const auto aside = base::SetAside(_file);
        _refusal = fmt::format("The preferences are not read: {}; {}", refusal.what(),
                               aside ? "they are kept as " + aside->filename().string() : "they cannot be set aside");
        base::console::Warning(_refusal);
        return;
    }
    // Fills the map directly and not through Set, so that reading does not count as a change.
    // Booleans, nulls, arrays and objects are passed over, and are therefore gone from the file
    // after the next write.
    for (const auto& [key, value] : stored->items()) {
        if (value.is_number_integer()) _values[key] = value.get<std::int64_t>();
        if (value.is_number_float()) _values[key] = value.get<double>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    // get_if gives null for a value of another type, so callers treat it just like a missing key.
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    // A stored 3000000000 does not fit an int and gives the fallback, not a wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    // JSON tools write 1.0 as 1.
    if (const auto* whole = Find<std::int64_t>(key)) return static_cast<float>(*whole);
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    // `added` is needed because a new entry starts as the integer 0: setting a new key to 0 would
    // otherwise look like no change. The comparison includes the type, so 1 replaced by 1.0 is a
    // change.
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::Remove(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::Clear() {
    _changed |= !_values.empty();
    _values.clear();
}

void Preferences::Flush() {
    if (!_changed) return;
    auto stored = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        stored[key] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, value);
    }
    try {
        // Strings may hold bytes that are not UTF-8. The handler writes the replacement character
        // for them, where the default one would throw and nothing would be saved.
        base::ReplaceFile(_file, stored.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        _changed = false;
    } catch (const std::system_error& error) {
        base::console::Error(std::string("The preferences were not saved: ") + error.what());
    }
}

}  // namespace platform
