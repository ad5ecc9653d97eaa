// The special songs, to preview, try, unlock and play.
#pragma once

#include "data/commands/play_data_listener.h"
#include "lobby/navigation/find_in_scene.h"
#include "lobby/song_lists/song_list.h"
#include "lobby/songs/previewing_list.h"
#include "lobby/songs/special_song_card.h"

namespace SW {

// A cell holds its own copy of this, so what it changes doesn't reach the table's row.
struct MusicSpecialScrollItemInfo {
    // Null until a cell is bound; UpdateUI then draws nothing.
    const MusicInfoCSVData* musicInfo = nullptr;
    bool isPrevPlay = false;
};

// Hears of rankings through SongList and of purchases through IPlayDataCallbackBase. Both redraw
// the cells with RefreshContentList and leave the rows as they are.
class MusicSpecialScrollController : public SongList<PreviewingList<MusicSpecialScrollItemInfo>>,
                                     public IPlayDataCallbackBase {
public:
    MusicSpecialScrollController() : SongList(SP_Music_Special, "MusicList_Special") {}

    static Ref<MusicSpecialScrollController> Instance() { return FindInScene<MusicSpecialScrollController>(); }

    // Ends a running preview and builds the rows anew; 1 scrolls to the top.
    void LoadData(float verticalPosition);
    void RefreshContents() { RefreshContentList(); }
    float CellHeightAtIndex(int /*index*/) override { return _baseHeight; }

    // Rubies spent on AP change what the player can afford too.
    PlayDataBindings BindPlayData() override { return {LOBBY::UNLOCK_SPECIAL_MUSIC, LOBBY::CHARGE_AP}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnWake() override;

    float _baseHeight = kTallSpecialCardHeight;
};

class MusicSpecialScrollItem : public TableViewCell<MusicSpecialScrollItemInfo> {
public:
    void UpdateContent(const MusicSpecialScrollItemInfo& row) override;
    void RefreshContent() override { UpdateUI(); }
    // `index` is the chosen row, not this cell's: with 2 chosen, the cell of row 2 turns its
    // preview mark on and that of row 3 turns it off.
    void SelectContent(int index) override;
    void UpdateUI();
    void Init();
    // Apart from UpdateUI, so that a preview can be marked without drawing the whole card again.
    void UpdatePlayMusic() { _card->ShowPreview(_currentItem.isPrevPlay); }
    void SetRankingUI(int /*musicindex*/) { _card->HideRank(); }

    void OnClickPreviewMusicPlay() { _list->PlayPrevMusic(_dataIndex, MusicIndex()); }
    void OnClickAdVideoPlay();
    void OnClickUnlock();
    void OnClickPlay() { _list->Play(MusicIndex()); }
    void OnClickLikeOn();
    void OnClickLikeOff();
    void OnClickBookMark();
    void OnClickRanking();

    Ref<MusicSpecialScrollController> _list;
    Ref<SpecialSongCard> _card;

private:
    // A cell is hidden until it is bound, so no button asks earlier.
    int MusicIndex() const { return _currentItem.musicInfo->Index; }

    MusicSpecialScrollItemInfo _currentItem;
};

}  // namespace SW
