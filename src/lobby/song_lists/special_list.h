// The special songs, to preview, try, unlock and play.
#pragma once

#include "data/commands/play_data_listener.h"
#include "lobby/song_lists/song_list.h"
#include "lobby/songs/previewing_list.h"
#include "lobby/songs/special_song_card.h"

namespace SW {

struct MusicSpecialScrollItemInfo {
    const MusicInfoCSVData* musicInfo = nullptr;
    bool isPrevPlay = false;
};

class MusicSpecialScrollController : public SongList<PreviewingList<MusicSpecialScrollItemInfo>>,
                                     public IPlayDataCallbackBase {
public:
    MusicSpecialScrollController() : SongList(SP_Music_Special, "MusicList_Special") {}

    void LoadData(float verticalPosition);
    void RefreshContents() { RefreshContentList(); }
    float CellHeightAtIndex(int /*index*/) override { return _baseHeight; }

    PlayDataBindings BindPlayData() override { return {LOBBY::UNLOCK_SPECIAL_MUSIC}; }
    void PlayDataResultCallback(PlayDataCode code, short result) override;
    void OnWake() override;

    float _baseHeight = kSpecialCardHeight;
};

class MusicSpecialScrollItem : public TableViewCell<MusicSpecialScrollItemInfo> {
public:
    void UpdateContent(const MusicSpecialScrollItemInfo& row) override;
    void RefreshContent() override { UpdateContent(_currentItem); }
    void SelectContent(int index) override;
    void Init();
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
