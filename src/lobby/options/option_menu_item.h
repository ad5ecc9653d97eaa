// The lobby's options page: language, cloud save, notifications and support.
#pragma once

#include <array>

#include "data/commands/play_data_listener.h"
#include "engine/draw/images/image.h"
#include "lobby/navigation/base_lobby_menu_item.h"
#include "lobby/options/animated_switch.h"
#include "ui/text/common_text.h"

namespace SW {

class OptionMenuItem : public BaseLobbyMenuItem, public IPlayDataCallbackBase {
public:
    void LoadMenuItem() override;

    void OnClickBtn_CustomerCenter();
    void OnClickMasterPushAllow();
    void OnClickNightPushAllow();
    void OnClickLocalPushAllow();
    void OnClickDataSync();
    void OnClickChangeLanguage();
    // A mark that has been hidden once stays hidden.
    void SetOptionNotiIcon(bool bChange);

    PlayDataBindings BindPlayData() override;
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnWake() override;

    Ref<UI::CommonText> _languageText, _playerIdText, _versionText;
    Ref<AnimatedSwitch> _masterPushToggle, _nightPushToggle, _localPushToggle;
    Ref<engine::Image> _autoSaveIcon;
    // With auto-save on, and off.
    std::array<engine::SpriteRef, 2> _autoSaveSprites;
    // There is progress that has not been backed up.
    Ref<Object> _noticeIcon;
    // These two are stored nowhere.
    bool _isMasterPushAllow = false;
    bool _isNightPushAllow = false;

private:
    void InitPushOption();
    void InitDataSyncOption();
    void InitMyInfoOption();
    void InitGameOption();
    void InitLanguageOption();
    void ShowAutoSave();

    void OnCloudSignIn(bool isSignedIn);
    void OnSynchronizeComplete(bool success);
    Routine DataSyncPopOpenProcess();

    // The loading block waits for it.
    bool _oneTimeDataSyncBtnClick = false;
    RoutineHandle _DataSyncPopOpenProcess;
};

Ref<OptionMenuItem> BuildOptionPage(Ref<Object> pages);

}  // namespace SW
