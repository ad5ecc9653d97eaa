/*
 * Turns a choice of tab into the bar's new look and a request to the lobby scene for the matching
 * page. SetMenuButton does both, for taps as for Init; without a lobby scene it updates only the
 * bar, whereas a tap is then dropped.
 */
#include "lobby/navigation/bottom_menu.h"

#include "data/options/option_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "frame/boot/game_manager.h"
#include "lobby/scenes/lobby_scene.h"

namespace SW {

PlayDataBindings BottomMenu::BindPlayData() {
    return {WITH_VALUES(LOBBY::CHANGE_OFFLINE_DATA, BottomMenu::SetOptionNotiIcon)};
}

void BottomMenu::OnClickMenu(BottomMenuType type) {
    if (GameManager::SceneCtr()->GetScene<LobbyScene>()) SetMenuButton(type);
}

void BottomMenu::SetMenuButton(BottomMenuType type) {
    const Ref<LobbyScene> lobby = GameManager::SceneCtr()->GetScene<LobbyScene>();
    // Checked before anything is changed, so a refused choice leaves bar, global and page as they
    // were.
    if (lobby && !lobby->IsValidSelectMenu()) return;

    _selectMenuType = SWUtility::GlobalValueUtility::gSelectedBottomMenu() = type;
    _enableShopGroup->SetActive(true);
    if (_disableShopGroup) _disableShopGroup->SetActive(false);
    for (const BottomIconInfo& tab : _bottonIconInfo) {
        tab.OnIcon->SetActive(tab.MenuType == type);
        tab.OffIcon->SetActive(tab.MenuType != type);
    }
    SetOptionNotiIcon(OffLineDataManager::Instance().IsChangeData);
    // LobbyMenuType has None at 0, so a page's number is its tab's plus one: 1 becomes 2, Music.
    if (lobby) lobby->SelectBottomMenu(static_cast<LobbyMenuType>(static_cast<int>(type) + 1));
}

void BottomMenu::SetOptionNotiIcon(bool bChange) {
    // An inactive mark returns here, so the line below can only keep the mark or hide it.
    if (!_noticeIcon || !_noticeIcon->IsActiveInHierarchy() || _selectMenuType == BottomMenuType::BM_Option) return;
    _noticeIcon->SetActive(bChange && !OptionDataManager::Instance().AutoSave());
}

}  // namespace SW
