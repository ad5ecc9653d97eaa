/*
 * Merges the packaged JSON file, an environment variable and the command line's assignments into
 * one JSON object, then reads typed values out of it. The SettingValues constructor fills the
 * object, which is constant from then on, so copies can share it. Input that does not fit ends in
 * a UsageError worded for the user.
 */
#include "platform/settings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "platform/environment.h"

namespace platform {
namespace {

constexpr std::size_t kFileKeyLength = 32;

nlohmann::json ReadSettingsFile(const std::filesystem::path& file) {
    const auto text = base::ReadFile(file);
    if (!text) throw UsageError(fmt::format("the resources are missing: cannot read {}", file.string()));
    // With exceptions off, malformed text parses to a discarded value. That is no object either,
    // so the check below catches both.
    auto values = nlohmann::json::parse(*text, nullptr, false);
    if (!values.is_object()) throw UsageError(fmt::format("{} is not a JSON object", file.string()));
    return values;
}

// No message quotes a value: it may be the file key.
void ApplyOverride(nlohmann::json& values, const std::string& assignment) {
    // Only the first "=" splits, so a=b=c sets a to b=c.
    const auto equals = assignment.find('=');
    if (equals == std::string::npos) throw UsageError("--set takes KEY=VALUE");
    const std::string key = assignment.substr(0, equals);
    const std::string text = assignment.substr(equals + 1);
    // The type of the present value decides how the text is read: a string takes it as it stands,
    // without quotes, and the rest parse it as JSON. Text that does not parse leaves a discarded
    // value, which SettingAs refuses.
    const auto value = values.find(key);
    if (value == values.end()) throw UsageError(fmt::format("there is no setting \"{}\"", key));
    *value = value->is_string() ? nlohmann::json(text) : nlohmann::json::parse(text, nullptr, false);
}

// Converts, then compares back, as the library would cut 2.5 down to the int 2 without complaint.
// 2 differs from 2.5, so that throws, while 2.0 passes.
template <class T>
T SettingAs(const nlohmann::json& values, const char* key, const char* expected) {
    try {
        const nlohmann::json& value = values.at(key);
        T typed = value.get<T>();
        if (nlohmann::json(typed) == value) return typed;
    } catch (const nlohmann::json::exception&) {  // NOLINT(bugprone-empty-catch): reported below
    }
    throw UsageError(fmt::format("the setting \"{}\" must be {}", key, expected));
}

bool IsFileKey(const std::string& key) {
    return key.size() == kFileKeyLength && std::ranges::all_of(key, [](unsigned char c) { return c < 0x80; });
}

}  // namespace

SettingValues::SettingValues(const GameOptions& options) {
    nlohmann::json values = ReadSettingsFile(options.resourceFolder / "Config/settings.json");
    if (const std::string key = EnvironmentVariable("STRUMWELL_FILE_KEY"); !key.empty()) values["fileKey"] = key;
    for (const std::string& assignment : options.settings) ApplyOverride(values, assignment);
    _values = std::make_shared<const nlohmann::json>(std::move(values));
}

std::string SettingValues::Text(const char* key) const {
    return SettingAs<std::string>(*_values, key, "a text");
}

std::vector<std::string> SettingValues::Texts(const char* key) const {
    return SettingAs<std::vector<std::string>>(*_values, key, "a list of texts");
}

bool SettingValues::Flag(const char* key) const {
    return SettingAs<bool>(*_values, key, "true or false");
}

int SettingValues::Integer(const char* key) const {
    return SettingAs<int>(*_values, key, "a whole number");
}

Settings LoadSettings(const GameOptions& options) {
    // The member initialisers of Settings look up every value here, so a missing one throws before
    // the key is checked.
    Settings settings{SettingValues(options)};
    if (!IsFileKey(settings.fileKey)) {
        throw UsageError(fmt::format("the file key must be {} ASCII characters", kFileKeyLength));
    }
    return settings;
}

}  // namespace platform
