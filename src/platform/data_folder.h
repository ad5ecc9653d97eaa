// The folder for saves and logs, held by one running copy of the game at a time.
#pragma once

#include <filesystem>

namespace platform {

class DataFolder {
public:
    // Makes the folder and holds it while it lives. Throws StartError when it cannot be written or another copy holds
    // it.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Absolute.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace platform
