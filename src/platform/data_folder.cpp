/*
 * Makes the data folder, opens it and takes an exclusive lock on that descriptor before building
 * the hold, with a StartError wherever the folder cannot be had.
 */
#include "platform/data_folder.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/options.h"

namespace platform {

// The lock is on the folder itself, so it leaves no file behind and ends with the process however that ends.
DataFolder::DataFolder(const std::filesystem::path& path) {
    if (path.empty()) {
        throw StartError(
            "there is no home folder to keep the save in, as HOME is no absolute path and the user has "
            "none in the password database: give one with --data-dir DIR");
    }
    std::error_code error;
    _path = std::filesystem::absolute(path, error);
    if (!error) std::filesystem::create_directories(_path, error);
    // Opening for reading would succeed on a folder that cannot be written, so access asks first.
    // When either call fails, _lock stays -1 and errno tells why.
    if (!error && access(_path.c_str(), W_OK) == 0) _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        if (!error) error.assign(errno, std::generic_category());
        throw StartError(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw StartError(fmt::format("another copy of the game is using the data folder {}", path.string()));
    }
    _hold.emplace(_path, _lock);
}

DataFolder::~DataFolder() {
    // Members are destroyed only after this body, so the hold is let go by hand while its
    // descriptor is still open.
    _hold.reset();
    close(_lock);
}

}  // namespace platform
