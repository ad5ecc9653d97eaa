#include <map>
#include <regex>
#include <set>

#include "base/files.h"
#include "content/tables/shipped_tables.h"
#include "data/language/language_utility.h"
#include "support/surroundings/source_path.h"

namespace {

// Of the first group of each match.
std::set<std::string> MatchesIn(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// Every string literal of the game that is spelled like a key, with a file that has it.
std::map<std::string, std::string> KeysInCode() {
    const std::regex key(R"re("([A-Z][A-Z0-9]+(?:_[A-Z0-9]*)+)(?:\{0\})?")re");
    std::map<std::string, std::string> keys;
    for (const char* layer : {"frame", "data", "ui", "services", "play", "lobby", "app"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(support::SourcePath("src") / layer)) {
            if (!file.is_regular_file()) continue;
            for (const auto& found : MatchesIn(base::ReadFile(file).value(), key)) keys[found] = file.path().filename();
        }
    }
    return keys;
}

TEST_F(ShippedTables, HoldEveryKeyThatTheCodeUses) {
    // The content server's preferences, a stored option, build names, and the consent screen's own texts.
    const std::regex notInTables("INSPECT_.*|(BUNDLE|MIN|TEST)_VERSION|RATE_APP|GLOBAL_BUILD|HXR_.*|CONSENT_.*");
    for (const auto& [key, file] : KeysInCode()) {
        if (std::regex_match(key, notInTables)) continue;
        // The code completes a key that ends in '_'.
        const auto next = tables.LANGUAGE.lower_bound(key);
        const bool isFamily = key.ends_with('_') && next != tables.LANGUAGE.end() && next->first.starts_with(key);
        EXPECT_TRUE(isFamily || tables.LANGUAGE.contains(key) || tables.KEYVALUEINFO.contains(key))
            << key << " in " << file;
    }
}

TEST_F(ShippedTables, TranslateEachTextWithTheSameItems) {
    using SWUtility::LanguageUtility::GetDescription;
    const std::regex item(R"(\{(\d+))");
    for (const auto& [key, row] : tables.LANGUAGE) {
        const auto items = MatchesIn(GetDescription(key, SW::LanguageType::English), item);
        for (std::size_t i = 0; i < SW::kLanguageCount; ++i) {
            const auto text = GetDescription(key, static_cast<SW::LanguageType>(i));
            EXPECT_EQ(MatchesIn(text, item), items) << key << ": " << text;
            EXPECT_NO_THROW(base::Format(text, 0, 1, 2, 3, 4, 5)) << key << ": " << text;
        }
    }
}

}  // namespace
