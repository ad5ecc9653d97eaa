// The lobby's music page: three song lists behind three tabs.
#pragma once

#include <vector>

#include "data/commands/play_data_listener.h"
#include "frame/utility/global_value_utility.h"
#include "lobby/navigation/base_lobby_menu_item.h"

namespace SW {

class MusicLikeScrollController;
class MusicListScrollController;
class MusicSpecialScrollController;

class MusicMenuItem : public BaseLobbyMenuItem, public IPlayDataCallbackBase {
public:
    using TabMenuType = SW::TabMenuType;

    void LoadMenuItem() override;
    // Selects the tab that was shown last.
    void SetTabMenu();
    // Also for the tab that is shown: its list is built anew.
    void OnClickTab(TabMenuType menu) { SelectTab(menu, GetScrollVerticalPos(menu)); }
    void SelectTab(TabMenuType menu, float verticalPosition);
    static float GetScrollVerticalPos(TabMenuType menu);
    void UpdateTabUI(TabMenuType menu);
    void UpdateContentsUI(TabMenuType menu, float verticalPosition);
    void UpdateNotyIcon();

    // Rubies spent on AP change what the player can afford too.
    PlayDataBindings BindPlayData() override { return {LOBBY::UNLOCK_SPECIAL_MUSIC, LOBBY::CHARGE_AP}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnFirstFrame() override;

    // By tab, from Stage on.
    std::vector<Ref<Object>> _tabOnGroups, _tabOffGroups;
    Ref<Object> _stageGroup, _specialGroup, _likeGroup;
    Ref<MusicListScrollController> _stageScrollController;
    Ref<MusicSpecialScrollController> _specialScrollController;
    Ref<MusicLikeScrollController> _likeScrollController;
    // On the Special tab: the player can pay for a song that is still locked.
    Ref<Object> _notyIconGroup;
};

Ref<MusicMenuItem> BuildMusicPage(Ref<Object> pages);

}  // namespace SW
