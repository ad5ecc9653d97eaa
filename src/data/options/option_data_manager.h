// The player's options, kept in the preference store.
#pragma once

namespace SW {

enum class LanguageType;

// A setter writes its key at once but does not flush the store; SaveOptionData does.
class OptionDataManager {
public:
    static constexpr const char* POLICY_KEY = "Policy";

    static OptionDataManager& Instance();

    void LoadOptionData();
    void SaveOptionData();
    void Clear();

    SW::LanguageType LanguageType() const { return _languageType; }
    void SetLanguageType(SW::LanguageType language);
    bool NightPush() const { return _nightPush; }
    void SetNightPush(bool on) { Store(&OptionDataManager::_nightPush, on); }
    bool LocalPush() const { return _localPush; }
    void SetLocalPush(bool on) { Store(&OptionDataManager::_localPush, on); }
    // Everything is packaged with the game, so the first download always counts as done.
    bool CheckFirstDownLoad() const { return true; }
    void SetCheckFirstDownLoad(bool done) { Store(&OptionDataManager::_checkFirstDownLoad, done); }
    // Every local save is also written to the cloud backup.
    bool AutoSave() const { return _autoSave; }
    void SetAutoSave(bool on) { Store(&OptionDataManager::_autoSave, on); }
    bool RateApp() const { return _rateApp; }
    void SetRateApp(bool rated) { Store(&OptionDataManager::_rateApp, rated); }
    // The player refused or abandoned the sign-in, so the start-up does not ask again.
    bool UserLoginCancel() const { return _userLoginCancel; }
    void SetUserLoginCancel(bool cancelled) { Store(&OptionDataManager::_userLoginCancel, cancelled); }
    // Consent to the policy. Setting it also flushes the store.
    bool CheckPolicy() const;
    void SetCheckPolicy(bool agreed);

private:
    struct Switch {
        const char* key;
        bool OptionDataManager::* value;
    };
    static const Switch kSwitches[];

    void Store(bool OptionDataManager::* option, bool on);

    SW::LanguageType _languageType{};
    bool _nightPush = false;
    bool _localPush = true;
    bool _checkFirstDownLoad = false;
    bool _autoSave = false;
    bool _rateApp = false;
    bool _userLoginCancel = false;
};

}  // namespace SW
