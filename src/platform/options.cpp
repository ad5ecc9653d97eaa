/*
 * Works out where data and resources lie, and gives the version. For the data folder XDG_DATA_HOME
 * comes first, then HOME, then the password database, and a path counts only when it is absolute.
 */
#include "platform/options.h"

#include <string>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "platform/environment.h"

namespace platform {
namespace {

// Empty when the user has none there.
std::filesystem::path HomeInPasswordDatabase() {
    passwd entry{};
    passwd* found = nullptr;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion, and the fixed size is used.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    // An unknown user is no error but leaves `found` null. The strings of `entry` lie in `buffer`,
    // so the path is copied out before returning.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) return {};
    return found->pw_dir;
}

// A relative home would put the save below whichever folder the game was started from.
std::filesystem::path HomeFolder() {
    const std::filesystem::path home = EnvironmentVariable("HOME");
    if (home.is_absolute()) return home;
    std::filesystem::path listed = HomeInPasswordDatabase();
    return listed.is_absolute() ? listed : std::filesystem::path();
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path dataHome = EnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "strumwell";
    const std::filesystem::path home = HomeFolder();
    return home.empty() ? home : home / ".local/share/strumwell";
}

std::filesystem::path DefaultResourceFolder() {
    std::error_code ignored;
    // "/usr/bin/game" gives "/usr/share/strumwell": one parent drops the program's name, the other
    // its folder.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/strumwell";
}

std::string Version() {
    return STRUMWELL_VERSION;
}

}  // namespace platform
