/*
 * Loads the messages of each language into one table for the whole program and looks them up by
 * code. AddLocalization fills the table and settles the language, and GetMessage takes the code to
 * that language's IdiomData. A failed lookup gives a text that shows on the screen: "?" for an
 * unknown code, an error text for an unknown language.
 */
#include "services/consent/localization_manager.h"

#include "base/console.h"
#include "base/text/enum_names.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "engine/application.h"
#include "engine/resources.h"

namespace KestrelGames::Utils::Localization {

void IdiomData::ParseFile(std::string_view localizationFile) {
    for (const std::string& line : base::Split(base::WithoutByteOrderMark(localizationFile), '\n')) {
        // The first mark splits the line, so "Play Now~Go~now" stores "Go~now" under "playnow". A
        // line with no mark, or with nothing before or after it, is skipped.
        const std::size_t mark = line.find('~');
        if (mark == std::string::npos || mark == 0 || mark + 1 == line.size()) continue;
        // A code that is already held keeps its first message.
        messageCodesToMessages.try_emplace(StandarizeString(line.substr(0, mark)), line.substr(mark + 1));
    }
}

std::string IdiomData::GetMessage(std::string_view code) const {
    const auto found = messageCodesToMessages.find(StandarizeString(code));
    if (found != messageCodesToMessages.end()) return found->second;
    base::console::Warning(base::Format("Missing: {0}", code));
    return "?";
}

// Applied both when storing and when looking up, so case and blanks in a code make no difference.
// Underscores do.
std::string IdiomData::StandarizeString(std::string_view code) {
    return base::Replace(base::ToLower(code), " ", "");
}

namespace LocalizationManager {
namespace {

struct Idioms {
    // Empty until one is chosen.
    std::string userLanguage;
    std::map<std::string, IdiomData> IdiomsData;
};

Idioms& Loaded() {
    return engine::Global<Idioms>();
}

}  // namespace

std::vector<std::string> validLanguages() {
    std::vector<std::string> codes;
    // The names of the enum values serve as file names and as table keys, so renaming a value
    // means renaming its files.
    for (const SupportedLanguages language : base::EnumValues<SupportedLanguages>()) {
        codes.push_back(base::EnumName(language));
    }
    return codes;
}

void AddLocalization(std::string_view localizationFolder) {
    for (const std::string& code : validLanguages()) {
        const auto file = engine::LoadResource<engine::TextResource>(base::Format("{0}/{1}", localizationFolder, code));
        // A language without a file stays out of the table and cannot be chosen.
        if (!file) continue;
        const auto [idiom, isNew] = Loaded().IdiomsData.try_emplace(code, code, file->text);
        // A later folder adds to a language that an earlier one brought in.
        if (!isNew) idiom->second.Add(file->text);
    }
    base::console::Info(
        base::Format("[Localization] Added Localization with: {0} languages detected", Loaded().IdiomsData.size()));
    if (Loaded().userLanguage.empty()) FindDeviceLanguage();
}

void FindDeviceLanguage() {
    const platform::Locale& locale = engine::application::Device().locale;
    // The stored preference goes first, or the device's language when there is none, then the
    // locale's code, then the default. The default is not looked up, so if it is not loaded
    // either, GetMessage gives its language error.
    std::string chosen = engine::application::Preferences().GetString("Language", locale.language);
    if (!Loaded().IdiomsData.contains(chosen)) chosen = locale.Code();
    if (!Loaded().IdiomsData.contains(chosen)) chosen = defaultLanguage;
    Loaded().userLanguage = chosen;
    base::console::Info("[Localization] Current Language is " + chosen);
}

// Lasts for this run only, as the preference is not written. An unknown code leaves the language
// as it was.
void ForceLanguage(const std::string& languageCode) {
    if (!Loaded().IdiomsData.contains(languageCode)) {
        return base::console::Info("Could not force " + languageCode + ", code is not present");
    }
    Loaded().userLanguage = languageCode;
}

std::string CurrentLanguage() {
    return Loaded().userLanguage.empty() ? std::string(defaultLanguage) : Loaded().userLanguage;
}

std::string GetMessage(const std::string& lang, std::string_view code) {
    const auto idiom = Loaded().IdiomsData.find(lang);
    if (idiom == Loaded().IdiomsData.end()) return "--localization error: language invalid--";
    return idiom->second.GetMessage(code);
}

std::string GetMessage(std::string_view code) {
    // With nothing loaded yet this settles on the default, and a later AddLocalization keeps that
    // choice, so load the folders first.
    if (Loaded().userLanguage.empty()) FindDeviceLanguage();
    return GetMessage(CurrentLanguage(), code);
}

}  // namespace LocalizationManager
}  // namespace KestrelGames::Utils::Localization
