// Reading and writing whole files so that a crash never leaves half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes aside, syncs and renames, making the folders on the way. Throws std::system_error, leaving the old file whole.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Renames a damaged file to a free name beside it ("x.damaged", "x.damaged-2"...) and gives that, or nothing.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

// Whether a name from outside stays inside the folder it is joined to: not empty, not absolute, no ".." and no NUL.
bool IsSafeRelativeName(std::string_view name);

}  // namespace base
