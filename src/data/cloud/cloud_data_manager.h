// Signs the player in to the game services and keeps a backup of the save in the cloud store.
#pragma once

#include <optional>
#include <string>

#include "data/save/off_line_data_utility.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "sdk/cloud/cloud_store.h"
#include "sdk/games/game_services.h"

namespace SW {

// Any outside change of the backup turns auto-save off, leaving the choice of copy to the player.
class CloudDataManager : public OnDemandObject<CloudDataManager> {
public:
    static constexpr const char* kObjectName = "CloudDataManager";
    static constexpr const char* KeyForSaveData = "iiqwamqno-qzbfjcxu-ajz";

    // Listens to the store and to the sign-in, for as long as this component lives.
    void Initialize();
    // Signs in, or synchronises when already signed in. `loginResult` runs at most once, and not at all when the
    // services are unavailable or `checkUserLoginCancel` finds that the player refused before.
    void Init(bool checkUserLoginCancel, Callback<bool> loginResult = {});
    // Signed in, and synchronised at least once. Only then is the backup read or written.
    bool IsInit() const;
    // Does nothing unless the player is signed in and the save is loaded.
    void Synchronise();
    // Leaving the game while signed out counts as refusing the sign-in.
    void CheckAuthenticated();

    // The backup is the Base64 of the bytes that the save file holds.
    template <base::Record T>
    void SaveData(const T& record) {
        if (RequireInit()) WriteBackup(SWUtility::OffLineDataUtility::ToBytes(record));
    }
    // Nothing when there is no backup, or no readable one.
    template <base::Record T>
    std::optional<T> LoadData() {
        const auto bytes = RequireInit() ? ReadBackup() : std::nullopt;
        return bytes ? SWUtility::OffLineDataUtility::FromBytes<T>(*bytes) : std::nullopt;
    }
    void RemoveKey(const std::string& key);

private:
    bool RequireInit() const;
    static void WriteBackup(const std::optional<std::string>& bytes);
    static std::optional<std::string> ReadBackup();
    void AnswerLogin(bool isSignedIn);

    void OnAuthStatusChange(const sdk::AuthNotice& notice);
    void OnUserChange(sdk::CloudAccountStatus status, const sdk::Error& error);
    void OnSavedDataChange(sdk::CloudChangeReason reason);
    void OnSynchronizeComplete(bool success);

    bool _isListening = false;
    bool _isInitCloudService = false;
    Callback<bool> _loginResult;
};

}  // namespace SW
