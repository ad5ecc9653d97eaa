// The developer panel: pauses the game, and sets auto-play, the two server environments and the frame counter.
#pragma once

#include "engine/ui/drop_down.h"
#include "engine/ui/toggle.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/packages/asset_package_utility.h"

namespace SWUtility {
enum class GameServerType : int;
}

namespace SW {

enum class WhiteListType { None, Level_1, Level_2 };

class UserPowerUI : public CommonBehaviour {
public:
    void BtnClick();
    // After a change of environment the game starts again from the title.
    void ConfirmBtn();
    void UseAutoPlay(bool use);
    void AutoPlayTypeChanged(int value);
    void GameServerTypeChanged(int value);
    void CDNTypeChanged(int value);
    void FPSToggle(bool value);
    void CheckOption() const;
    static bool IsValidLevel(WhiteListType /*levelType*/) { return true; }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The panel; this component's own object unless set.
    Ref<Object> _activeObject;
    Ref<Object> _autoPlayGroup, _serverConnectGroup, _networkGroup, _fpsObjectGroup;
    Ref<engine::DropDown> _autoPlayType, _gameServerType, _cdnServerType;
    Ref<engine::Toggle> _autoplayToggle, _fpsToggle;

private:
    void ShowGroups(bool shown) const;

    SWUtility::GameServerType _prevgameServerType{};
    BundleServerType _prevCDNServerType{};
};

}  // namespace SW
