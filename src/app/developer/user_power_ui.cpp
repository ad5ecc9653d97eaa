/*
 * Runs the developer panel. BtnClick activates it and pauses the game; OnEnable notes the two
 * servers in use and sets the controls to the current settings. The control handlers write each
 * change straight away, so ConfirmBtn only closes the panel, resumes the game and compares the
 * servers with those noted.
 */
#include "app/developer/user_power_ui.h"

#include <array>

#include "base/text/enum_names.h"
#include "data/player/data_manager.h"
#include "frame/boot/game_manager.h"
#include "frame/developer/fps_display.h"
#include "frame/scenes/scene_loader.h"
#include "frame/utility/common_utility.h"
#include "frame/utility/global_value_utility.h"
#include "play/run/auto_play_utility.h"
#include "services/server/transport/network_utility.h"

namespace SW {
namespace {

using SWUtility::AutoPlayState;
using SWUtility::AutoPlayUtility;
using SWUtility::GameServerType;
using SWUtility::GlobalValueUtility;

// The panel uses an option's position as the enum's value, so the values must run from 0 without
// gaps, in the order EnumValues gives them, with Max after the rest.
template <base::Enum E>
std::vector<std::string> NamesBelowMax() {
    std::vector<std::string> names;
    for (const E value : base::EnumValues<E>()) {
        if (value != E::Max) names.push_back(base::EnumName(value));
    }
    return names;
}

}  // namespace

void UserPowerUI::OnWake() {
    if (!_activeObject) _activeObject = Owner();
    _autoPlayType->SetOptions(NamesBelowMax<AutoPlayState>());
    _gameServerType->SetOptions(NamesBelowMax<GameServerType>());
    _cdnServerType->SetOptions(NamesBelowMax<BundleServerType>());
    _activeObject->SetActive(false);
    ShowGroups(false);
}

void UserPowerUI::OnEnable() {
    _prevgameServerType = SWUtility::NetworkUtility::GameServerType();
    _prevCDNServerType = AssetPackageUtility::CDNType();
    // The quiet setters are used because this only displays current values; the bound handlers
    // would write them back as if the user had chosen them.
    _autoPlayType->SetValueQuietly(static_cast<int>(AutoPlayUtility::AutoState()));
    _gameServerType->SetValueQuietly(static_cast<int>(_prevgameServerType));
    _cdnServerType->SetValueQuietly(static_cast<int>(_prevCDNServerType));
    _autoplayToggle->SetOnQuietly(AutoPlayUtility::IsAutoPlay());
    _fpsToggle->SetOnQuietly(GlobalValueUtility::UseFPS());
    CheckOption();
}

void UserPowerUI::OnDisable() {
    SWUtility::CommonUtility::SetActive(std::array{_autoPlayGroup, _serverConnectGroup}, false);
}

// A scene change that was under way may take the open panel with it.
void UserPowerUI::OnDestroy() {
    // An active panel means that the pause from BtnClick is still in force. Existing is tested for
    // null, as the manager may already be gone.
    if (_activeObject->IsActive() && GameManager::Existing()) GameManager::Existing()->UnPause();
}

void UserPowerUI::BtnClick() {
    _activeObject->SetActive(true);
    GameManager::Instance()->Pause(false);
}

void UserPowerUI::ConfirmBtn() {
    _activeObject->SetActive(false);
    GameManager::Instance()->UnPause();
    // The comparison is with the values noted on opening, so a server changed from 0 to 1 and back
    // to 0 counts as unchanged and the scene stays.
    if (_prevgameServerType == SWUtility::NetworkUtility::GameServerType() &&
        _prevCDNServerType == AssetPackageUtility::CDNType()) {
        return;
    }
    DataManager::Instance().Clear();
    // SceneLoad takes no argument, so the target has to be stored first.
    SceneLoader::Instance()->_loadsceneType = SceneType::Title;
    SceneLoader::Instance()->SceneLoad();
}

void UserPowerUI::UseAutoPlay(bool use) {
    AutoPlayUtility::IsAutoPlay() = use;
}

void UserPowerUI::AutoPlayTypeChanged(int value) {
    AutoPlayUtility::AutoState() = static_cast<AutoPlayState>(value);
}

void UserPowerUI::GameServerTypeChanged(int value) {
    SWUtility::NetworkUtility::SetServerType(static_cast<GameServerType>(value));
}

void UserPowerUI::CDNTypeChanged(int value) {
    AssetPackageUtility::SetBundleServer(static_cast<BundleServerType>(value));
}

void UserPowerUI::FPSToggle(bool value) {
    GlobalValueUtility::UseFPS() = value;
    // The setting is stored in either case; a counter is switched only if there is one.
    if (const auto counter = FPSDisplay::Instance()) counter->Owner().SetActive(value);
}

void UserPowerUI::CheckOption() const {
    ShowGroups(true);
}

void UserPowerUI::ShowGroups(bool shown) const {
    SWUtility::CommonUtility::SetActive(std::array{_autoPlayGroup, _serverConnectGroup, _networkGroup, _fpsObjectGroup},
                                        shown);
}

}  // namespace SW
