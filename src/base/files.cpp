#include "base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

namespace base {
namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { static_cast<void>(std::fclose(file)); })>;

void WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
    const OpenFile stream(std::fopen(file.c_str(), "wbe"));
    const bool written = stream &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size()) &&
                         std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + file.string());
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const OpenFile stream(std::fopen(file.c_str(), "rbe"));
    if (!stream) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> chunk{};
    while (std::feof(stream.get()) == 0) {
        bytes.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), stream.get()));
        if (std::ferror(stream.get()) != 0) return std::nullopt;
    }
    return bytes;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path aside = fmt::format("{}.{}.tmp", file.string(), getpid());
    try {
        WriteAndSync(aside, bytes);
        std::filesystem::rename(aside, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw;
    }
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
