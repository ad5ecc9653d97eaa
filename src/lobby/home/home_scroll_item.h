// A cell of the home list. It holds the look of every kind of row, and shows the one it is bound to.
#pragma once

#include <map>
#include <vector>

#include "engine/draw/images/sprite.h"
#include "engine/text/text.h"
#include "lobby/home/home_scroll_controller.h"

namespace SW {

class FreeRubyButton;
class HomeMenuItem;
class HomeRankingRow;
class SpecialSongCard;

enum class ADLocationType : int { AD_HIGHLIGHT_PLAY, AD_FREE_RUBY };

class HomeScrollItem : public TableViewCell<HomeScrollItemInfo> {
public:
    void UpdateContent(const HomeScrollItemInfo& itemData) override;
    void SelectContent(int index) override;
    void RefreshContent() override { UpdateUI(); }
    void UpdateUI() { SetUI(); }

    void OnClickPreviewMusicPlay();
    void OnClickAdVideoPlay(ADLocationType location);
    void OnClickUnlock();
    void OnClickPlay();
    void OnClickBookMark();
    void OnClickRouletStart();
    void OnClickMoreGame();

    Ref<HomeScrollController> _list;
    std::map<HomeListType, Ref<Object>> _listObj;

    Ref<SpecialSongCard> _specialCard;
    // The covers of a song that is marked as featured, by InstrumentType.
    std::vector<engine::SpriteRef> _sfListBgSprites;
    Ref<FreeRubyButton> _freeRubyButton;
    Ref<engine::Text> _freeRubyRewardTxt;
    // The roulette's button while there are spins left, and what stands in for it until the next day's.
    Ref<Object> _rouletEnableGroup, _rouletDisableGroup;
    Ref<engine::Text> _rouletCountTxt, _rouletRemainTimeTxt;
    Ref<engine::Text> _loginDescriptionTxt, _loginRewardTxt;
    Ref<Object> _loginRewardGroup;
    Ref<HomeRankingRow> _rankingRow;

private:
    void Init();
    void SetUI();
    void SetSpecialMusic();
    void SetADRubyUI();
    void SetRouletUI();
    void SetLoginUI();
    Routine RouletCountDown();

    HomeScrollItemInfo _currentData;
    RoutineHandle _rouletRemainTimeCoroutine;
};

Ref<HomeScrollItem> BuildHomeScrollItem(Ref<HomeMenuItem> page);

}  // namespace SW
