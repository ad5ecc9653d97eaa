// The file in which a local service keeps its record, as JSON.
#pragma once

#include <filesystem>

#include "base/console.h"
#include "base/files.h"
#include "base/json/json.h"

namespace sdk {

// An empty record when the file is missing. A damaged file is reported, set aside and read as missing.
template <class T>
T ReadStoredRecord(const std::filesystem::path& file) {
    try {
        if (const auto text = base::ReadFile(file)) return base::FromJson<T>(*text);
    } catch (const base::JsonError& error) {
        base::console::Error(file.string() + " is damaged: " + error.what());
        base::SetAside(file);
    }
    return {};
}

}  // namespace sdk
