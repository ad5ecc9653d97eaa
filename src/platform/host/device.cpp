/*
 * Answers questions about the machine from the system itself: its language, name, network link and
 * free space. A Locale is parsed from environment variables, and Language then maps its code to a
 * SystemLanguage through a table whose order must match that enum. Failures give plain values,
 * such as no link or 0 bytes, and no exception of their own.
 */
#include "platform/host/device.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/environment.h"

namespace platform {
namespace {

// In the order of SystemLanguage.
constexpr auto kLanguageCodes =
    std::to_array<std::string_view>({"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
                                     "fr", "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl",
                                     "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"});
// A code's index is cast to its language, so the table must end just where ChineseSimplified
// begins. This catches a missing or extra code, but not two that are swapped.
static_assert(kLanguageCodes.size() == static_cast<std::size_t>(SystemLanguage::ChineseSimplified));

SystemLanguage ChineseOf(std::string_view region) {
    if (region.empty()) return SystemLanguage::Chinese;
    // Any other region, such as CN or SG, counts as simplified.
    const bool traditional = region == "TW" || region == "HK" || region == "MO";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
}

bool IsLink(const ifaddrs& entry) {
    const bool running = (entry.ifa_flags & IFF_RUNNING) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
    // An interface may be listed without an address, hence the null check. One that runs but has
    // no IP address is no link.
    return running && entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // From "de_DE.UTF-8" this leaves "de_DE", which gives language "de" and region "DE". "C.UTF-8"
    // becomes "C" and so an empty locale.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    const auto separator = name.find_first_of("_-");
    if (separator == std::string_view::npos) return {std::string(name)};
    return {std::string(name.substr(0, separator)), std::string(name.substr(separator + 1))};
}

Locale Locale::OfEnvironment() {
    // The first that is not empty wins, so LC_ALL overrides the others.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string name = EnvironmentVariable(variable); !name.empty()) return Parse(name);
    }
    return {};
}

std::string Locale::Code() const {
    return region.empty() ? language : language + "_" + region;
}

SystemLanguage Locale::Language() const {
    // These come before the table, which has "zh" without regard to region and lacks the other
    // codes.
    if (language == "zh") return ChineseOf(region);
    if (language == "nb" || language == "nn") return SystemLanguage::Norwegian;
    if (language == "sr" || language == "hr" || language == "bs") return SystemLanguage::SerboCroatian;
    const auto* found = std::ranges::find(kLanguageCodes, language);
    // For example, "en" is at index 10 and becomes the language of value 10.
    return found == kLanguageCodes.end() ? SystemLanguage::Unknown
                                         : static_cast<SystemLanguage>(found - kLanguageCodes.begin());
}

DeviceInfo DeviceInfo::OfThisMachine() {
    utsname system{};
    uname(&system);
    return {.model = fmt::format("PC ({})", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .locale = Locale::OfEnvironment()};
}

bool HasNetworkLink() {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = entries; entry && !found; entry = entry->ifa_next) found = IsLink(*entry);
    freeifaddrs(entries);
    return found;
}

std::uint64_t FreeBytes(const std::filesystem::path& folder) {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    // What an ordinary user may still fill; 0 also when the folder cannot be queried.
    return error ? 0 : space.available;
}

}  // namespace platform
