// The folder for saves and logs, held by one running copy of the game at a time.
#pragma once

#include <filesystem>
#include <optional>

#include "base/files.h"

namespace platform {

class DataFolder {
public:
    // Makes the folder and holds it while it lives, so that the files below it are reached through it alone. Throws
    // StartError when there is no path, or when it cannot be written or another copy holds it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Absolute.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
    std::optional<base::HeldFolder> _hold;
};

}  // namespace platform
