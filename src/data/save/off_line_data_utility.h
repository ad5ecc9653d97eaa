// Records stored as encrypted JSON, in files below the data folder or wherever else their bytes go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/json/json.h"

namespace SWUtility::OffLineDataUtility {

// A write, and the cause when it failed: the file system's error, or io_error when the encryption failed.
struct WriteOutcome {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

namespace detail {
std::optional<std::string> EncryptText(const std::string& json);
// Gives false, and logs why, when the bytes do not decrypt or `parse` throws.
bool DecryptText(const std::string& bytes, const std::function<void(std::string_view json)>& parse);
// A file that cannot be read, is no regular file of a save's size, or that `accept` refuses, is set aside.
void ReadOrSetAside(std::string_view dataPath, const std::function<bool(const std::string& bytes)>& accept);
WriteOutcome Write(std::string_view dataPath, const std::optional<std::string>& bytes);
}  // namespace detail

// Of a path such as "/Data/GameData_V1.data".
std::filesystem::path FullPath(std::string_view dataPath);

// Nothing when the encryption fails.
template <base::Record T>
std::optional<std::string> ToBytes(const T& record) {
    return detail::EncryptText(base::ToJson(record, base::JsonStyle::Indented));
}

// Nothing unless the bytes hold a valid T. A record may check itself in an AfterRead() that throws.
template <base::Record T>
std::optional<T> FromBytes(const std::string& bytes) {
    T record;
    const bool isValid = detail::DecryptText(bytes, [&record](std::string_view json) {
        record = base::FromJson<T>(json);
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
    });
    return isValid ? std::optional(std::move(record)) : std::nullopt;
}

// Nothing for a missing file, and for an unreadable one, which is set aside rather than lost.
template <base::Record T>
std::optional<T> LoadData(std::string_view dataPath) {
    std::optional<T> record;
    detail::ReadOrSetAside(dataPath, [&record](const std::string& bytes) {
        record = FromBytes<T>(bytes);
        return record.has_value();
    });
    return record;
}

// On failure logs an error and leaves the old file whole.
template <base::Record T>
WriteOutcome SaveData(std::string_view dataPath, const T& record) {
    return detail::Write(dataPath, ToBytes(record));
}

}  // namespace SWUtility::OffLineDataUtility
