// The consent screen's own small localisation: one packaged text for each language, with lines of "code~message".
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace KestrelGames::Utils::Localization {

// The names are the language codes, and the names of the files.
enum class SupportedLanguages { en, pt_BR, zh, nl, fi, fr, de, id, it, ja, ko, pt_PT, es, ru, tr, vi, ar, hi, th };

struct IdiomData {
    std::string language;
    std::map<std::string, std::string> messageCodesToMessages;

    IdiomData(std::string lang, std::string_view file) : language(std::move(lang)) { ParseFile(file); }

    void Add(std::string_view file) { ParseFile(file); }
    // The first line of a code wins, also over later files. A message keeps the carriage return of a CR-LF line end.
    void ParseFile(std::string_view localizationFile);
    // "?" for an unknown code.
    std::string GetMessage(std::string_view code) const;
    // Lower case, without blanks.
    static std::string StandarizeString(std::string_view code);
};

namespace LocalizationManager {

inline constexpr std::string_view defaultLanguage = "en";
std::vector<std::string> validLanguages();

// Also chooses the language, unless one is chosen.
void AddLocalization(std::string_view localizationFolder);
// The stored "Language" or else the device's; then the device's with its region; then English.
void FindDeviceLanguage();
void ForceLanguage(const std::string& languageCode);
std::string CurrentLanguage();

std::string GetMessage(const std::string& lang, std::string_view code);
// In the current language.
std::string GetMessage(std::string_view code);
// Only for a real bool: a string literal converts to one too, and must reach the first form.
std::string GetMessage(std::string_view code, std::same_as<bool> auto removeNewLine) {
    std::string message = GetMessage(code);
    if (removeNewLine) std::erase_if(message, [](char c) { return c == '\n' || c == '\r'; });
    return message;
}

}  // namespace LocalizationManager
}  // namespace KestrelGames::Utils::Localization
