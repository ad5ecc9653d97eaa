// Finds files of the source tree, such as fixtures, from a test.
#pragma once

#include <filesystem>

namespace support {

std::filesystem::path SourcePath(const std::filesystem::path& relative);

}  // namespace support
