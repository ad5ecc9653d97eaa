/*
 * Keeps the selected tab in a global, so that the page reopens on it, and loads that tab's list
 * anew on every selection. A tap and a reopening both end in SelectTab, which stores the tab,
 * lights it, then shows its group and loads the list at the given scroll position. The notice mark
 * goes its own way, through the play data callbacks.
 */
#include "lobby/music/music_menu_item.h"

#include "data/lookups/music_info_utility.h"
#include "lobby/song_lists/like_list.h"
#include "lobby/song_lists/special_list.h"
#include "lobby/song_lists/stage_list.h"

namespace SW {
namespace {

// Stage comes first after None and so gets index 0. None falls outside the indexes, which turns
// every tab off in UpdateTabUI.
int TabPosition(TabMenuType menu) {
    return static_cast<int>(menu) - 1;
}

}  // namespace

void MusicMenuItem::OnFirstFrame() {
    // The callbacks tell only of later changes, so the mark needs a first update here.
    UpdateNotyIcon();
    AddPlayDataBaseCallback();
}

void MusicMenuItem::LoadMenuItem() {
    // The wallet changes on the other pages too.
    UpdateNotyIcon();
    SetTabMenu();
}

void MusicMenuItem::SetTabMenu() {
    OnClickTab(SWUtility::GlobalValueUtility::gSelectedLobyTabMenu());
}

void MusicMenuItem::SelectTab(TabMenuType menu, float verticalPosition) {
    SWUtility::GlobalValueUtility::gSelectedLobyTabMenu() = menu;
    UpdateTabUI(menu);
    UpdateContentsUI(menu, verticalPosition);
}

float MusicMenuItem::GetScrollVerticalPos(TabMenuType menu) {
    // None has no slot in MusicScrollPos, where at() would throw for it.
    return menu == TabMenuType::None ? 1 : DataManager::Instance().MusicScrollPos.at(TabPosition(menu));
}

void MusicMenuItem::UpdateTabUI(TabMenuType menu) {
    for (int tab = 0; tab < std::ssize(_tabOnGroups); ++tab) {
        _tabOnGroups[tab]->SetActive(tab == TabPosition(menu));
        _tabOffGroups[tab]->SetActive(tab != TabPosition(menu));
    }
}

void MusicMenuItem::UpdateContentsUI(TabMenuType menu, float verticalPosition) {
    _stageGroup->SetActive(menu == TabMenuType::Stage);
    _specialGroup->SetActive(menu == TabMenuType::Special);
    _likeGroup->SetActive(menu == TabMenuType::Like);
    if (menu == TabMenuType::Stage) _stageScrollController->LoadData(verticalPosition);
    if (menu == TabMenuType::Special) _specialScrollController->LoadData(verticalPosition);
    if (menu == TabMenuType::Like) _likeScrollController->LoadData(verticalPosition);
}

void MusicMenuItem::UpdateNotyIcon() {
    using namespace SWUtility::MusicInfoUtility;
    if (_notyIconGroup) _notyIconGroup->SetActive(CanUnlockSpecialMusicWithGold() || CanUnlockSpecialMusicWithRuby());
}

void MusicMenuItem::PlayDataResultCallback(PlayDataCode /*code*/, short result) {
    // Both bound commands are treated alike, so the code is ignored; a failed one leaves the mark
    // as it was.
    if (result == kResultDone) UpdateNotyIcon();
}

}  // namespace SW
