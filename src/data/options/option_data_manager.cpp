/*
 * Moves the player's options between memory and the preference store. The on/off options go
 * through one table of keys and members, which loading, saving and the setters share; the language
 * is handled apart because its number needs a range check. The policy consent has no member here
 * and is read from the store each time.
 */
#include "data/options/option_data_manager.h"

#include "base/text/enum_names.h"
#include "data/language/language_type.h"
#include "data/language/language_utility.h"
#include "engine/application.h"
#include "engine/core/globals.h"
#include "frame/logging/common_debug.h"

namespace SW {
namespace {

using engine::application::Preferences;

constexpr const char* kLanguageKey = "LanguageType";

}  // namespace

// Each key is tied to its member here. A new switch needs an entry, or Store would change the
// member without writing it, and loading and saving would pass it by.
const OptionDataManager::Switch OptionDataManager::kSwitches[] = {
    {"NightPush", &OptionDataManager::_nightPush},
    {"LocalPush", &OptionDataManager::_localPush},
    {"CheckFirstDownLoad", &OptionDataManager::_checkFirstDownLoad},
    {"AutoSave", &OptionDataManager::_autoSave},
    {"RateApp", &OptionDataManager::_rateApp},
    {"UserLoginCancel", &OptionDataManager::_userLoginCancel},
};

OptionDataManager& OptionDataManager::Instance() {
    return engine::Global<OptionDataManager>();
}

void OptionDataManager::LoadOptionData() {
    // The -1 stands for a missing key and fails the range test below, so the default language is
    // taken and written.
    const int stored = Preferences().GetInt(kLanguageKey, -1);
    if (stored >= 0 && stored < static_cast<int>(kLanguageCount)) {
        _languageType = static_cast<SW::LanguageType>(stored);
    } else {
        // Missing, or no language of ours.
        SetLanguageType(SWUtility::LanguageUtility::GetDefaultLanguage());
    }
    CommonDebug::Logf("OptionDataManager LanguageType : {0}", base::EnumName(_languageType));
    // The member's present value is the fallback for a missing key. Only a stored 1 counts as on;
    // a 2 would load as off.
    for (const auto& [key, value] : kSwitches) this->*value = Preferences().GetInt(key, this->*value) == 1;
}

void OptionDataManager::SaveOptionData() {
    SetLanguageType(_languageType);
    for (const auto& [key, value] : kSwitches) Preferences().SetInt(key, this->*value);
    Preferences().Flush();
}

void OptionDataManager::Clear() {
    _languageType = SWUtility::LanguageUtility::GetDefaultLanguage();
    _localPush = true;
    _nightPush = _autoSave = _rateApp = _userLoginCancel = false;
    // The consent is not in kSwitches, so SaveOptionData would not reset it.
    SetCheckPolicy(false);
    SaveOptionData();
}

void OptionDataManager::SetLanguageType(SW::LanguageType language) {
    _languageType = language;
    Preferences().SetInt(kLanguageKey, static_cast<int>(language));
}

bool OptionDataManager::CheckPolicy() const {
    return Preferences().GetInt(POLICY_KEY) > 0;
}

void OptionDataManager::SetCheckPolicy(bool agreed) {
    Preferences().SetInt(POLICY_KEY, agreed);
    Preferences().Flush();
}

void OptionDataManager::Store(bool OptionDataManager::* option, bool on) {
    this->*option = on;
    for (const auto& [key, value] : kSwitches) {
        if (value == option) Preferences().SetInt(key, on);
    }
}

}  // namespace SW
