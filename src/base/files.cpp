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

namespace base {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why) {
    throw RefusedFile(fmt::format("{} is refused: {}", file.string(), why));
}

[[noreturn]] void RefuseLarger(const std::filesystem::path& file, std::uintmax_t maxSize) {
    Refuse(file, fmt::format("it is larger than {} bytes", maxSize));
}

[[noreturn]] void CannotRead(const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
}

// Reads at most one byte more than `maxSize`, so that a file that grows meanwhile is still caught.
std::string ReadAtMost(const Descriptor& open, const std::filesystem::path& file, std::uintmax_t maxSize) {
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (bytes.size() <= maxSize) {
        const std::size_t wanted = std::min<std::uintmax_t>(chunk.size() - 1, maxSize - bytes.size()) + 1;
        const ssize_t read = ::read(open.Get(), chunk.data(), wanted);
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) CannotRead(file);
        if (read == 0) return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    RefuseLarger(file, maxSize);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file, std::uintmax_t maxSize) {
    const Descriptor open(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat facts{};
    if (open.Get() < 0 || fstat(open.Get(), &facts) != 0) return std::nullopt;
    // A byte more than its size, so that a file is read in one call and its end found in the next.
    std::string bytes(static_cast<std::size_t>(std::clamp<std::uintmax_t>(facts.st_size, 0, maxSize)) + 1, '\0');
    std::size_t filled = 0;
    while (filled <= maxSize) {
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
    const Descriptor open(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (open.Get() < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (open.Get() < 0 && errno == ELOOP) Refuse(file, "it is a link");
    if (open.Get() < 0) CannotRead(file);
    struct stat facts{};
    if (fstat(open.Get(), &facts) != 0) CannotRead(file);
    if (!S_ISREG(facts.st_mode)) Refuse(file, "it is not a regular file");
    if (static_cast<std::uintmax_t>(facts.st_size) > maxSize) RefuseLarger(file, maxSize);
    return ReadAtMost(open, file, maxSize);
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

bool IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    return path.is_relative() && std::ranges::none_of(path, [](const auto& part) { return part == ".."; });
}

}  // namespace base
