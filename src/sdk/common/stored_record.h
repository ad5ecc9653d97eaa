// The file in which a local service keeps its record, as JSON.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files.h"
#include "base/json/json.h"
#include "engine/core/errors.h"

namespace sdk {

// Far above what a service keeps.
inline constexpr std::uintmax_t kLargestStoredRecord = 1U << 20U;

// An empty record when the file is missing. One that is damaged, or is no regular file of a record's size, is set
// aside, with a line in the log, and read as missing.
template <class T>
T ReadStoredRecord(const std::filesystem::path& file) {
    try {
        if (const auto text = base::ReadRegularFile(file, kLargestStoredRecord)) return base::FromJson<T>(*text);
    } catch (const std::runtime_error& error) {
        const auto aside = base::SetAside(file);
        engine::ReportWarning(file.string() + " is not read: " + error.what() +
                              (aside ? ", and is kept as " + aside->filename().string() : std::string()));
    }
    return {};
}

}  // namespace sdk
