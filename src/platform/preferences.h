// Small values that outlive a run, kept as one flat JSON object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// Reading a missing key, or a value that is not of the type asked for, gives the fallback.
class Preferences {
public:
    // The store starts empty when the file is damaged, a link, no regular file or far too large; it is set aside.
    explicit Preferences(std::filesystem::path file);

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);
    void Clear();

    // Writes the file if anything changed. A failure is logged, and the next flush tries again.
    void Flush();

    // Why the file was set aside when it was read, for the game's log, which opens later; empty when it was
    // read or missing.
    const std::string& Refusal() const { return _refusal; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
    std::string _refusal;
};

}  // namespace platform
