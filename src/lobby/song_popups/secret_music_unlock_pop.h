// The popup before a secret song: it counts down the advertisements that unlock the song, then starts it.
#pragma once

#include <string_view>
#include <vector>

#include "services/ads/ad_manager.h"
#include "ui/controls/press_lock.h"
#include "ui/popup/popup.h"

namespace SW {

class SecretMusicUnLockPop : public CreatedPopup<SecretMusicUnLockPop> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/SecretMusicUnLockPop/SecretMusicUnLockPopUI";

    void OpenPop(int musicIndex);
    void Init(int musicIndex);
    void InitMusiInfo(int musicIndex);
    // Shows, and gives, the number of advertisements still needed.
    int RemainAdCountInit(int musicIndex);
    void Close() { Hide(); }

    void OnClickPlay();
    // Leaves for the lobby.
    void OnClickClose();
    void ClosePopUp(bool isUnconditional) override;

    Ref<UI::CommonText> _musicStageIndex;
    Ref<UI::CommonText> _musicTitle;
    Ref<UI::CommonText> _singer;
    Ref<engine::Image> _instrumentIcon;
    // By InstrumentType.
    std::vector<engine::SpriteRef> _instrumentSprite;
    Ref<UI::CommonText> _adRemainCount;
    Ref<Object> _adRemainCountObj;
    Ref<Object> _closeBtnGroupObj;

private:
    void PlayRewardAdVideo(RewardAdType type);
    void PlayAdResultProc();

    int _curMusicIndex = 0;
    bool _isValidClose = false;
    PressLock _adLock;
};

Ref<SecretMusicUnLockPop> BuildSecretMusicUnLockPop();

}  // namespace SW
