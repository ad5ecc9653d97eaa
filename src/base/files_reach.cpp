// The held folders, and the way to the folder of a file below one of them.

#include "base/files_reach.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"

namespace base {
namespace {

namespace fs = std::filesystem;
using detail::Descriptor;
using detail::PlaceOfFile;
using detail::Reach;

// Kept by value in the list. `owner` serves only as an identity to remove the entry by, and
// `descriptor` is borrowed: nothing here closes it.
struct Held {
    const HeldFolder* owner;
    fs::path path;
    // The path as files below it are named, for matching them to it.
    fs::path comparable;
    int descriptor;
};

// Guards the list alone. It is released before a folder is entered or made, so slow file work
// never holds up another thread's lookup.
std::mutex heldMutex;
std::vector<Held> heldFolders;

// Drops a trailing slash: "/data/save/" normalises to a path with an empty last name, and its
// parent is "/data/save". A bare root has no relative path and stays as it is.
fs::path Comparable(const fs::path& path) {
    fs::path normal = path.lexically_normal();
    return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
}

struct Below {
    fs::path folder;
    Descriptor descriptor;
    // At least the file's own name.
    fs::path relative;
};

// Matches by the text of the paths alone, without asking the file system, and the earliest
// registered match wins. With "/data" held, "/data/a/../b/x" gives "b/x", while "/database/x"
// gives "../database/x" and is skipped.
std::optional<Below> FindHeldFolderOf(const fs::path& file) {
    const fs::path comparable = file.lexically_normal();
    const std::scoped_lock lock(heldMutex);
    for (const Held& held : heldFolders) {
        fs::path relative = comparable.lexically_relative(held.comparable);
        // An empty result means that one path is absolute and the other is not; "." is the held
        // folder itself, which is no file below it.
        if (relative.empty() || *relative.begin() == ".." || relative == ".") continue;
        // A duplicate stays usable once the lock is gone, even if the HeldFolder ends and its
        // descriptor is closed meanwhile.
        Descriptor copy(fcntl(held.descriptor, F_DUPFD_CLOEXEC, 0));
        if (copy.Get() < 0)
            throw std::system_error(errno, std::generic_category(), "cannot reach " + held.path.string());
        return Below{held.path, std::move(copy), std::move(relative)};
    }
    return std::nullopt;
}

// A save into a folder that was moved away would be lost to the next start, which looks at the old path.
void CheckStillThere(const Below& below) {
    struct stat there{};
    struct stat held{};
    // Device and inode together identify a folder, so another one made at the old path does not
    // pass.
    if (stat(below.folder.c_str(), &there) == 0 && fstat(below.descriptor.Get(), &held) == 0 &&
        there.st_dev == held.st_dev && there.st_ino == held.st_ino) {
        return;
    }
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory),
                            fmt::format("the folder {} has been moved or removed", below.folder.string()));
}

// Asked after an open has failed, to word the refusal; it is also false when the entry cannot be
// examined.
bool IsLinkAt(const Descriptor& folder, const std::string& name) {
    struct stat facts{};
    return fstatat(folder.Get(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode);
}

// Gives -1 when the folder is missing and is not to be made.
Descriptor EnterFolder(const Descriptor& parent, const std::string& name, const fs::path& file, bool make) {
    // One attempt at making the folder at most: if it is missing again after that, the second
    // round ends in the throw below.
    for (bool made = false;; made = true) {
        Descriptor entered(openat(parent.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (entered.Get() >= 0) return entered;
        if (errno == ENOENT && !make) return entered;
        // EEXIST means that someone else made the entry first. The next round opens it under the
        // same rules, so a link put there is still refused.
        if (errno == ENOENT && !made && (mkdirat(parent.Get(), name.c_str(), 0777) == 0 || errno == EEXIST)) continue;
        // Which of the two codes a link gives depends on the system, as O_DIRECTORY is asked for
        // too; hence the separate look at the entry.
        if (errno == ELOOP || errno == ENOTDIR) {
            detail::Refuse(
                file, fmt::format("{} on the way {}", name, IsLinkAt(parent, name) ? "is a link" : "is no folder"));
        }
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot reach {} of {}", name, file.string()));
    }
}

PlaceOfFile OpenBelowHeld(Below below, const fs::path& file, Reach reach) {
    // Reads skip this check and go on through the descriptor even after the folder was moved.
    if (reach != Reach::Read) CheckStillThere(below);
    Descriptor folder = std::move(below.descriptor);
    const fs::path name = below.relative.filename();
    // For "a/b/x" this enters "a", then "b"; for "x" it does not run and the held folder itself is
    // used. The path is normalised and does not start with "..", so no step climbs out.
    for (const fs::path& part : below.relative.parent_path()) {
        // The parent is closed by the assignment, after the child has been opened from it.
        folder = EnterFolder(folder, part.string(), file, reach == Reach::Write);
        if (folder.Get() < 0) break;
    }
    return {std::move(folder), name.string()};
}

PlaceOfFile OpenByPath(const fs::path& file, Reach reach) {
    const fs::path parent = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (reach == Reach::Write) fs::create_directories(parent);
    Descriptor folder(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A missing folder is an ordinary answer for Read alone and comes back as -1. Change throws
    // here, whereas below a held folder it gets -1.
    if (folder.Get() < 0 && !(reach == Reach::Read && (errno == ENOENT || errno == ENOTDIR))) {
        throw std::system_error(errno, std::generic_category(), "cannot reach " + parent.string());
    }
    return {std::move(folder), file.filename().string()};
}

}  // namespace

HeldFolder::HeldFolder(const fs::path& folder, int descriptor) {
    const std::scoped_lock lock(heldMutex);
    heldFolders.push_back({this, folder, Comparable(folder), descriptor});
}

HeldFolder::~HeldFolder() {
    const std::scoped_lock lock(heldMutex);
    // By owner and not by path, so two objects holding the same folder end independently.
    std::erase_if(heldFolders, [this](const Held& held) { return held.owner == this; });
}

namespace detail {

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    // Moving onto itself would otherwise close the descriptor and then keep its number.
    if (this != &other) {
        if (_descriptor >= 0) close(_descriptor);
        _descriptor = other.Release();
    }
    return *this;
}

Descriptor::~Descriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

// The caller has to close what it gets; the destructor then finds -1 and does nothing.
int Descriptor::Release() {
    return std::exchange(_descriptor, -1);
}

void Refuse(const fs::path& file, std::string_view why) {
    throw RefusedFile(fmt::format("{} is refused: {}", file.string(), why));
}

PlaceOfFile OpenPlaceOf(const fs::path& file, Reach reach) {
    // A path such as "a/b/" ends in an empty name, which leaves no file to look for.
    if (!file.has_filename()) throw std::system_error(std::make_error_code(std::errc::is_a_directory), file.string());
    if (auto below = FindHeldFolderOf(file)) return OpenBelowHeld(std::move(*below), file, reach);
    return OpenByPath(file, reach);
}

}  // namespace detail
}  // namespace base
