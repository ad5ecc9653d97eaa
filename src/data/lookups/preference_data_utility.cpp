/*
 * Holds the preference, test device and user tables in one global object and answers questions
 * from them. The accessors give out mutable references to those tables, so filling one through its
 * accessor changes what later queries see. Preference queries go through GetValue, which falls
 * back to an empty value for a missing key, and the version checks compare its results with the
 * application's version.
 */
#include "data/lookups/preference_data_utility.h"

#include "base/console.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "data/tables/find_row.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "frame/encoding/parse_utility.h"

namespace SWUtility {
namespace {

struct DownloadedTables {
    SW::KeyedTable<SW::PreferenceCSVData> preferences;
    std::vector<SW::TestDeviceCSVData> testDevices;
    std::vector<SW::CheckUserListCSVData> users;
};

// Without trailing zeros, so that 1.2 and 1.2.0 are the same version.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // A piece that is not a number counts as 0, so a malformed version still compares.
    for (const auto& piece : base::Split(version, '.')) numbers.push_back(base::TryParse<int>(piece).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

std::string KoreanOrEnglishPreference(const std::string& key) {
    const bool korean = SW::OptionDataManager::Instance().LanguageType() == SW::LanguageType::Korean;
    // Languages other than Korean read the English row: INSPECT_TITLE becomes
    // INSPECT_TITLE_ENGLISH.
    return PreferenceDataUtility::GetValue<std::string>(key + (korean ? "_KOREAN" : "_ENGLISH"));
}

}  // namespace

namespace PreferenceDataUtility {

SW::KeyedTable<SW::PreferenceCSVData>& PreferenceData() {
    return engine::Global<DownloadedTables>().preferences;
}

template <class T>
T GetValue(std::string_view key) {
    const auto row = PreferenceData().find(key);
    if (row == PreferenceData().end()) return {};
    // Line breaks are unescaped before parsing, for each type alike.
    return ParseUtility::GetValue<T>(LanguageUtility::UnescapeLineBreaks(row->second.Value));
}

// Only these types link; a new one needs its own line.
template bool GetValue(std::string_view);
template int GetValue(std::string_view);
template std::string GetValue(std::string_view);

// False when there is no INSPECT row.
bool IsInspect() {
    return GetValue<bool>("INSPECT");
}

std::string InspectTitle() {
    return KoreanOrEnglishPreference("INSPECT_TITLE");
}

std::string InspectMessage() {
    return KoreanOrEnglishPreference("INSPECT_MESSAGE");
}

std::string NewVersionMessage() {
    return KoreanOrEnglishPreference("NEW_VERSION_MSG");
}

std::string BundleVersion() {
    return GetValue<std::string>("BUNDLE_VERSION");
}

bool IsUnderVersion() {
    // Vectors compare number by number, so 1.9 is under 1.10, which a comparison as text would
    // reverse. Without a MIN_VERSION row the right side has no numbers, and no version is under
    // it.
    return VersionNumbers(engine::application::Version()) < VersionNumbers(GetValue<std::string>("MIN_VERSION"));
}

bool IsTestEnverment() {
    // This compares the exact text, so 1.2 and 1.2.0 differ here though they are equal in
    // IsUnderVersion.
    return GetValue<std::string>("TEST_VERSION") == engine::application::Version();
}

std::string MarketUrl() {
    const std::string& url = engine::application::Settings().storeUrl;
    base::console::Info("<<--- marketUrl = " + url);
    return url;
}

}  // namespace PreferenceDataUtility

std::vector<SW::TestDeviceCSVData>& TestDeviceInfoUtility::TestDeviceList() {
    return engine::Global<DownloadedTables>().testDevices;
}

std::vector<SW::CheckUserListCSVData>& CheckUserListDataUtility::UserData() {
    return engine::Global<DownloadedTables>().users;
}

bool CheckUserListDataUtility::ContainsUser(std::string_view tarneID) {
    // An empty id is refused before the search, or a row with a blank TarneID would match it.
    return !tarneID.empty() && SW::FindRow(UserData(), &SW::CheckUserListCSVData::TarneID, tarneID) != nullptr;
}

}  // namespace SWUtility
