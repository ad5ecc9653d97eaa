// Zip archives in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SW {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

// Nothing for bytes that are no sound archive, unpack to an absurd size, or name something outside the archive.
std::optional<std::vector<ArchiveEntry>> Unzip(std::string_view bytes);

// The same entries always give the same bytes. There must be at least one. Throws std::runtime_error.
std::string Zip(const std::vector<ArchiveEntry>& entries);

}  // namespace SW
