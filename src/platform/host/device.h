// What the program may know about the machine it runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalNetwork = 2 };

// The numbers are those of the phone platforms.
// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
    Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
    Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
    Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

struct Locale {
    // "pt"
    std::string language = "en";
    // "BR", or empty.
    std::string region;

    // Of a name such as "pt_BR.UTF-8"; "C", "POSIX" and nothing are English.
    static Locale Parse(std::string_view name);
    // From LC_ALL, LC_MESSAGES or LANG.
    static Locale OfEnvironment();

    // "pt_BR", or the language alone.
    std::string Code() const;
    SystemLanguage Language() const;
};

struct DeviceInfo {
    std::string model;
    std::string operatingSystem;
    Locale locale;

    static DeviceInfo OfThisMachine();
};

// Whether any interface but the loopback is up and has an address.
bool HasNetworkLink();

// 0 when it cannot be told.
std::uint64_t FreeBytes(const std::filesystem::path& folder);

}  // namespace platform
