#include "platform/options.h"

#include "platform/environment.h"

namespace platform {

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path dataHome = EnvironmentVariable("XDG_DATA_HOME");
    const std::filesystem::path home = EnvironmentVariable("HOME");
    return (dataHome.is_absolute() ? dataHome : home / ".local/share") / "strumwell";
}

std::filesystem::path DefaultResourceFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/strumwell";
}

std::string Version() {
    return STRUMWELL_VERSION;
}

}  // namespace platform
