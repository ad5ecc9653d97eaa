/*
 * Creates a uniquely named folder and removes it on destruction.
 */
#include "support/surroundings/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace support {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "strumwell-test-XXXXXX";
    // Fills in the Xs in place, hence the mutable string.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = name;
}

TempFolder::~TempFolder() {
    // A destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
