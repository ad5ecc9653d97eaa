// How the file functions reach the folder that holds a file: through a held folder's own handle where there is one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace base::detail {

// An open file or folder, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int Get() const { return _descriptor; }
    int Release();

private:
    int _descriptor;
};

enum class Reach {
    Read,
    // Only while a held folder is still at its path.
    Change,
    // The same, making the folders missing on the way.
    Write,
};

// The opened folder that holds a file, and the file's name in it. `folder` is -1 when a folder on the way is missing.
struct PlaceOfFile {
    Descriptor folder;
    std::string name;
};

// Throws RefusedFile, naming the file and why.
[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view why);

// Below a held folder every folder on the way is entered without following a link; elsewhere the file's folder is
// opened by its path. Throws RefusedFile for a link or something else than a folder on the way below a held folder,
// and std::system_error when a folder cannot be opened or made, or a held folder is no longer at its path.
PlaceOfFile OpenPlaceOf(const std::filesystem::path& file, Reach reach);

}  // namespace base::detail
