/*
 * Reads, opens, moves and removes files with firm rules on what counts as a file. Most functions
 * first open the folder that holds the name and then act relative to that descriptor, so the
 * folder cannot be swapped between the check and the act. ReadFile is the lenient one, which goes
 * by the plain path and follows links. Trouble is told in three ways: an empty optional, a refusal
 * for a file of the wrong kind, and a system error for a failed call.
 */
#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files_reach.h"

namespace base {
namespace {

using detail::Descriptor;
using detail::Reach;
using detail::Refuse;

[[noreturn]] void RefuseLarger(const std::filesystem::path& file, std::uintmax_t maxSize) {
    Refuse(file, fmt::format("it is larger than {} bytes", maxSize));
}

// Takes the reason from errno, so it must come right after the failed call, before another call
// can change it.
[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view what) {
    throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", what, file.string()));
}

// Reads at most one byte more than `maxSize`, so that a file that grows meanwhile is still caught.
std::string ReadAtMost(const Descriptor& open, const std::filesystem::path& file, std::uintmax_t maxSize) {
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (bytes.size() <= maxSize) {
        // With a limit of 10 and nothing read yet this asks for 11 bytes; an 11th byte ends the
        // loop and is refused, while a file of exactly 10 ends at the next read. Adding the one
        // after the minimum keeps the largest possible limit from overflowing to 0.
        const std::size_t wanted = std::min<std::uintmax_t>(chunk.size() - 1, maxSize - bytes.size()) + 1;
        const ssize_t read = ::read(open.Get(), chunk.data(), wanted);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) Fail(file, "read");
        if (read == 0) return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    RefuseLarger(file, maxSize);
}

}  // namespace

// Every failure gives nullopt, a file over the limit included, so the caller cannot tell a missing
// file from an unreadable one. ReadRegularFile is for callers who need the difference.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxSize) {
    const Descriptor open(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts{};
    if (open.Get() < 0 || fstat(open.Get(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
    // A byte more than its size, so that a file is read in one call and its end found in the next.
    std::string bytes(static_cast<std::size_t>(std::clamp<std::uintmax_t>(facts.st_size, 0, maxSize)) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= maxSize) {
        // Reached when the file holds more than its stated size. A file that states 0 starts with
        // one byte of room, then gets 2, 4 and so on until its end or the limit.
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t read = ::read(open.Get(), bytes.data() + filled, bytes.size() - filled);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return std::nullopt;
        if (read == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(read);
    }
    return std::nullopt;
}

// Not blocking, so that a pipe planted at the name is refused rather than waited on.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::uintmax_t maxSize) {
    const auto place = detail::OpenPlaceOf(file, Reach::Read);
    if (place.folder.Get() < 0) return std::nullopt;
    const Descriptor open(
        openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // Only a missing file gives nullopt here; a link, another kind of file, one that is too large
    // or a failed read throws.
    if (open.Get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (open.Get() < 0 && errno == ELOOP) Refuse(file, "it is a link");
    if (open.Get() < 0) Fail(file, "read");
    // Asks the open descriptor rather than the path, so the file that is checked is the one that
    // is read.
    struct stat facts{};
    if (fstat(open.Get(), &facts) != 0) Fail(file, "read");
    if (!S_ISREG(facts.st_mode)) Refuse(file, "it is not a regular file");
    // Spares reading a file that is already too large; ReadAtMost still guards against one that
    // grows afterwards.
    if (static_cast<std::uintmax_t>(facts.st_size) > maxSize) RefuseLarger(file, maxSize);
    return ReadAtMost(open, file, maxSize);
}

// Not blocking, so that a pipe is not waited on for a reader; one without a reader fails to open with ENXIO.
OpenFile OpenInPlace(const std::filesystem::path& file, InPlace mode) {
    const auto place = detail::OpenPlaceOf(file, Reach::Write);
    const int flags =
        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (mode == InPlace::Appended ? O_APPEND : 0);
    Descriptor open(openat(place.folder.Get(), place.name.c_str(), flags, 0666));
    if (open.Get() < 0 && errno == ELOOP) Refuse(file, "it is a link");
    if (open.Get() < 0 && (errno == ENXIO || errno == EISDIR)) Refuse(file, "it is not a regular file");
    if (open.Get() < 0) Fail(file, "write");
    struct stat facts{};
    if (fstat(open.Get(), &facts) != 0) Fail(file, "write");
    if (!S_ISREG(facts.st_mode)) Refuse(file, "it is not a regular file");
    // Writing in place would also change what the other hard link shows.
    if (facts.st_nlink > 1) Refuse(file, "it is a file with another name");
    // Emptied only now, and not by O_TRUNC in the open, so that a refused file keeps its contents.
    if (mode == InPlace::Emptied && ftruncate(open.Get(), 0) != 0) Fail(file, "write");
    OpenFile opened(fdopen(open.Get(), mode == InPlace::Appended ? "ab" : "wb"));
    if (!opened) Fail(file, "write");
    // The stream owns the descriptor from here on, and closing it twice could hit an unrelated
    // file. If fdopen fails, `open` still closes it.
    open.Release();
    return opened;
}

void MakeFolder(const std::filesystem::path& folder) {
    try {
        const auto place = detail::OpenPlaceOf(folder, Reach::Write);
        // A name that exists already counts as made, so the call can be repeated.
        if (mkdirat(place.folder.Get(), place.name.c_str(), 0777) != 0 && errno != EEXIST) Fail(folder, "make");
    } catch (const RefusedFile& refusal) {
        // Turns a refusal into a system error, so callers meet one kind of exception for both.
        throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), refusal.what());
    }
}

// A file that is already gone, or whose folder cannot be found, counts as removed. A link is
// removed itself, not what it points to, and a folder is not removed but fails.
void RemoveFile(const std::filesystem::path& file) {
    try {
        const auto place = detail::OpenPlaceOf(file, Reach::Change);
        if (place.folder.Get() >= 0 && unlinkat(place.folder.Get(), place.name.c_str(), 0) != 0 && errno != ENOENT) {
            Fail(file, "remove");
        }
    } catch (const RefusedFile& refusal) {
        throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), refusal.what());
    }
}

// Both names are relative to the same open folder, so `name` should be a bare file name. A file
// that already has it is replaced, as renameat does.
void RenameInItsFolder(const std::filesystem::path& file, std::string_view name) {
    const auto place = detail::OpenPlaceOf(file, Reach::Change);
    const std::string renamed(name);
    if (place.folder.Get() < 0 ||
        renameat(place.folder.Get(), place.name.c_str(), place.folder.Get(), renamed.c_str()) != 0) {
        Fail(file, "rename");
    }
}

// Keeps a damaged file under a free name beside the old one: "save" becomes "save.damaged", or
// "save.damaged-2" if that is taken, then "save.damaged-3". Gives the new path, or nullopt when
// nothing was moved.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    try {
        const auto place = detail::OpenPlaceOf(file, Reach::Change);
        if (place.folder.Get() < 0) return std::nullopt;
        const auto isTaken = [&place](const std::string& name) {
            struct stat facts{};
            // Does not follow links, so a link that points nowhere still counts as taken and is
            // not overwritten by the rename.
            return fstatat(place.folder.Get(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0;
        };
        std::string aside = place.name + ".damaged";
        for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.damaged-{}", place.name, number);
        if (renameat(place.folder.Get(), place.name.c_str(), place.folder.Get(), aside.c_str()) != 0)
            return std::nullopt;
        return file.parent_path() / aside;
    } catch (const std::runtime_error&) {
        // System errors are runtime errors too, so a failure on the way here ends as nullopt
        // instead of an exception.
        return std::nullopt;
    }
}

// Accepts "a/b" and "a..b", but not "", "/a", "../a" or "a/../b", since only a whole part equal to
// ".." counts. A null character is refused because system calls would end the name there. This
// looks at the text alone, so links on the disk are not considered.
bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    return path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace base
