// The songs that the player has liked, in one of four orders.
#pragma once

#include "frame/utility/global_value_utility.h"
#include "lobby/navigation/find_in_scene.h"
#include "lobby/song_lists/song_list.h"
#include "lobby/songs/stage_song_cards.h"
#include "ui/lists/table_view_controller.h"

namespace SW {

struct MusicLikeScrollItemInfo {
    const MusicInfoCSVData* musicInfo = nullptr;
};

class MusicLikeScrollController : public SongList<TableViewController<MusicLikeScrollItemInfo>> {
public:
    MusicLikeScrollController() : SongList(SP_Music_Like, "MusicList_Like") {}

    static Ref<MusicLikeScrollController> Instance() { return FindInScene<MusicLikeScrollController>(); }

    void LoadData(float verticalPosition);
    void UpdateSortUI();
    // On to the next order, from the top.
    void OnClickSort();
    float CellHeightAtIndex(int index) override;

    float _normalHeight = kSongCardHeight;
    float _secretHeight = kSecretCardHeight;
    float _specialHeight = kSpecialCardHeight;
    Ref<UI::CommonText> _sortText;
    Ref<Object> _sortArrowIcon;
    // Says how songs get here.
    Ref<Object> _emptyGroup;

private:
    SWUtility::MusicSortType _selectSortType{};
};

class MusicLikeScrollItem : public TableViewCell<MusicLikeScrollItemInfo> {
public:
    enum Look { Normal, Secret, Special, None };

    static Look LookOf(const MusicInfoCSVData& song);

    void UpdateContent(const MusicLikeScrollItemInfo& row) override;
    void RefreshContent() override { UpdateUI(); }
    void UpdateUI();
    void Init();
    // `dataindex` is a Look.
    void SetRankingUI(int musicindex, int dataindex);

    void OnClickPlay() { _list->Play(MusicIndex()); }
    void OnClickAdVideo();
    // The song leaves the list.
    void OnClickLikeOff();
    void OnClickRanking();

    Ref<MusicLikeScrollController> _list;
    // By Look.
    std::vector<Ref<SongCard>> _cards;

private:
    int MusicIndex() const { return _currentItem.musicInfo->Index; }

    MusicLikeScrollItemInfo _currentItem;
};

}  // namespace SW
