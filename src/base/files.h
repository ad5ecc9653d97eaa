// Reading and writing whole files so that a crash never leaves half of one.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

// While it lives, a file below `folder` is reached only through `descriptor`, which the caller keeps open on that
// folder: no link below it is followed, the folders below it are made as a write needs them, and nothing is written
// or set aside once the folder is no longer at its path, so that a folder removed or renamed is never made again there.
class HeldFolder {
public:
    HeldFolder(const std::filesystem::path& folder, int descriptor);
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();
};

// For the program's own resources, which may be links: the bytes of what a path leads to; nothing when it is missing,
// is no regular file, cannot be read or is larger than `maxSize`. A file of a held folder is read with ReadRegularFile.
std::optional<std::string> ReadFile(const std::filesystem::path& file,
                                    std::uintmax_t maxSize = std::numeric_limits<std::uintmax_t>::max());

// A file that is there but was not read, with the reason in its text.
class RefusedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a regular file of at most `maxSize` bytes, read without following a link; nothing when it is missing.
// Throws RefusedFile for a link, anything but a regular file or a larger file, and std::system_error when it cannot be
// read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxSize);

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

enum class InPlace { Emptied, Appended };

// A regular file to write in place, made when it is missing. Throws RefusedFile for a link, anything but a regular file
// and a file that has another name too, which would change with it, and std::system_error when it cannot be opened.
OpenFile OpenInPlace(const std::filesystem::path& file, InPlace mode);

// Writes aside, syncs and renames, making the folders on the way. Throws std::system_error, leaving the old file whole.
// The file aside is new, under a random name beside the file, so nothing planted there is followed or overwritten.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Whether `name` is that of a file that ReplaceFile writes aside, in this form or an older one; with `of`, one that it
// writes aside for a file named `of`.
bool IsWrittenAside(std::string_view name, std::string_view of = {});

// Remove the regular files that ReplaceFile left aside and never renamed, as a process killed meanwhile leaves them.
// RemoveLeftoversBelow is for a folder that only the program writes in: every such file in it and in the folders below
// it goes, whether or not its finished file is there, and nothing is entered through a link. RemoveLeftoversOf is for
// a folder that may hold other things: only those of `file` go, and only once they are `minimumAge` old, for a folder
// where another process may be writing one at this moment.
void RemoveLeftoversBelow(const std::filesystem::path& folder);
void RemoveLeftoversOf(const std::filesystem::path& file, std::chrono::seconds minimumAge = {});

// Makes a folder and the folders on the way, below a held folder as a write does. Throws std::system_error.
void MakeFolder(const std::filesystem::path& folder);

// Removes a file or a link, never what a link leads to; nothing when it is missing. Below a held folder, as a write
// does. Throws std::system_error.
void RemoveFile(const std::filesystem::path& file);

// Renames a file to another name in its folder, replacing what is there. Throws std::system_error.
void RenameInItsFolder(const std::filesystem::path& file, std::string_view name);

// Renames a damaged file, or whatever else is at its name, to a free name beside it ("x.damaged", "x.damaged-2"...) and
// gives that, or nothing.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

// Whether a name from outside stays inside the folder it is joined to: not empty, not absolute, no ".." and no NUL.
bool IsSafeRelativeName(std::string_view name);

}  // namespace base
