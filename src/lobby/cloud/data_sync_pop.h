// Shows the device's save beside its cloud copy, moves either over the other, and switches auto-save.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/save/local_game_data.h"
#include "lobby/cloud/save_summary.h"
#include "lobby/options/animated_switch.h"
#include "sdk/cloud/cloud_store.h"
#include "ui/popup/popup.h"

namespace SW {

class DataSyncPop : public CreatedPopup<DataSyncPop> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/DataSyncPopup/DataSyncPopUI";

    void OpenPop();
    void Close();
    void ClosePopUp(bool /*isUnconditional*/) override { Close(); }

    void OnClickClose() { Close(); }
    void OnClickUpLoad();
    // The game starts again from the title with the cloud's save.
    void OnClickDownLoad();
    void OnClickAutoSave();

    void OnSavedDataChange(sdk::CloudChangeReason reason);
    void OnSynchronizeComplete(bool success);

    SaveColumn _localColumn, _cloudColumn;
    Ref<AnimatedSwitch> _autoSaveToggle;
    Ref<engine::Image> _downloadImage;
    // With a cloud copy, and without.
    std::array<Color, 2> _downloadColors;

private:
    // And saves the options, as every way out does.
    void StopListening();
    void Init();
    void ShowDeviceSave();
    void ReloadCloudCopy();
    void UpLoad();
    void DownLoad();
    void SwitchAutoSave(bool on);

    std::optional<LocalGameData> _cloudSaveData;
    // The loading block of an upload may end.
    bool _syncDataLoadingBlock = false;
    // The first success since the opening, or since the last upload, has been handled.
    bool _oneTimesyncSuccessMsg = false;
    bool _isUpLoadSync = false;
};

Ref<DataSyncPop> BuildDataSyncPop();

}  // namespace SW
