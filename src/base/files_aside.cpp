// Writing a file aside and renaming it over the old one, and clearing what a killed process left aside.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/files.h"
#include "base/files_reach.h"

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideEnd = ".tmp";
constexpr std::size_t kRandomDigits = 16;
// A planted file at a random name is already beyond chance, so a few tries are for a broken random source alone.
constexpr int kNameTries = 4;

std::string RandomAsideName(std::string_view name) {
    std::random_device source;
    const std::uint64_t number = (std::uint64_t{source()} << 32U) | source();
    return fmt::format("{}.{:0{}x}{}", name, number, kRandomDigits, kAsideEnd);
}

// In the folder of the file that it is written for, reached once, so that the rename lands where the write did.
class AsideFile {
public:
    AsideFile(detail::PlaceOfFile place, const fs::path& file) : _place(std::move(place)), _file(file) {
        for (int tries = 0; tries < kNameTries && _descriptor < 0; ++tries) {
            _name = RandomAsideName(_place.name);
            // Exclusive, so neither a planted file nor a planted link (dangling or not) is ever opened.
            _descriptor =
                openat(_place.folder.Get(), _name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (_descriptor < 0 && errno != EEXIST) break;
        }
        if (_descriptor < 0) Fail();
    }
    AsideFile(const AsideFile&) = delete;
    AsideFile& operator=(const AsideFile&) = delete;
    ~AsideFile() {
        if (_descriptor >= 0) close(_descriptor);
        if (!_renamed) unlinkat(_place.folder.Get(), _name.c_str(), 0);
    }

    void WriteAndSync(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written == 0) errno = ENOSPC;
            if (written <= 0) Fail();
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        if (fsync(_descriptor) != 0) Fail();
        const int descriptor = std::exchange(_descriptor, -1);
        if (close(descriptor) != 0) Fail();
    }

    void Rename() {
        const int folder = _place.folder.Get();
        if (renameat(folder, _name.c_str(), folder, _place.name.c_str()) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot replace " + _file.string());
        }
        _renamed = true;
    }

private:
    [[noreturn]] void Fail() const {
        throw std::system_error(errno, std::generic_category(),
                                "cannot write " + (_file.parent_path() / _name).string());
    }

    detail::PlaceOfFile _place;
    fs::path _file;
    std::string _name;
    int _descriptor = -1;
    bool _renamed = false;
};

// Today's form is "<file>.<16 hexadecimal digits>.tmp"; before, it was "<file>.<process id>.tmp".
bool IsAsideToken(std::string_view token) {
    const auto all = [token](auto test) {
        return std::ranges::all_of(token, [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
    };
    return !token.empty() && (all(::isdigit) || (token.size() == kRandomDigits && all(::isxdigit)));
}

// The name of the file that `name` was written aside for, or nothing when it is no name written aside.
std::optional<std::string_view> FileWrittenAsideFor(std::string_view name) {
    if (!name.ends_with(kAsideEnd)) return std::nullopt;
    name.remove_suffix(kAsideEnd.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || !IsAsideToken(name.substr(dot + 1))) return std::nullopt;
    return name.substr(0, dot);
}

// Not through a link: one is no file of ours, whatever its name.
bool IsRegularFile(const fs::directory_entry& entry) {
    std::error_code error;
    return fs::is_regular_file(entry.symlink_status(error));
}

bool IsOlderThan(const fs::directory_entry& entry, std::chrono::seconds age) {
    std::error_code error;
    const fs::file_time_type written = entry.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - written >= age;
}

}  // namespace

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    std::optional<detail::PlaceOfFile> place;
    try {
        place = detail::OpenPlaceOf(file, detail::Reach::Write);
    } catch (const RefusedFile& refusal) {
        throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels), refusal.what());
    }
    AsideFile aside(std::move(*place), file);
    aside.WriteAndSync(bytes);
    aside.Rename();
}

bool IsWrittenAside(std::string_view name, std::string_view of) {
    const auto file = FileWrittenAsideFor(name);
    return file && (of.empty() || *file == of);
}

void RemoveLeftoversBelow(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder, error))) return;
    // Links below are not followed either: the iterator enters no linked folder unless told to.
    for (fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && entries != end; entries.increment(error)) {
        std::error_code ignored;
        if (IsRegularFile(*entries) && IsWrittenAside(entries->path().filename().string())) {
            fs::remove(entries->path(), ignored);
        }
    }
}

void RemoveLeftoversOf(const fs::path& file, std::chrono::seconds minimumAge) {
    const std::string name = file.filename().string();
    std::error_code error;
    for (fs::directory_iterator entries(file.parent_path(), error), end; !error && entries != end;
         entries.increment(error)) {
        std::error_code ignored;
        if (IsWrittenAside(entries->path().filename().string(), name) && IsRegularFile(*entries) &&
            IsOlderThan(*entries, minimumAge)) {
            fs::remove(entries->path(), ignored);
        }
    }
}

}  // namespace base
