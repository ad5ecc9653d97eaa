// The stage songs, level group by level group.
#pragma once

#include "lobby/navigation/find_in_scene.h"
#include "lobby/song_lists/song_list.h"
#include "lobby/songs/stage_song_cards.h"
#include "ui/lists/table_view_controller.h"

namespace SW {

enum class MusicListType { Normal, Secreat, Lock, Line };

struct MusicScrollItemInfo {
    enum class GroupPositionType { Top, Center, Bottom };

    // Also the level that opens the group.
    int GroupIndex = 0;
    int MusicIndex = -1;
    MusicListType Type = MusicListType::Line;
    GroupPositionType PositionType = GroupPositionType::Center;
    // Counts the songs that are not in use too.
    int GroupCount = 1;
};

class MusicListScrollController : public SongList<TableViewController<MusicScrollItemInfo>> {
public:
    MusicListScrollController() : SongList(SP_Music_Stage, "MusicList_Stage") {}

    static Ref<MusicListScrollController> Instance() { return FindInScene<MusicListScrollController>(); }

    void LoadData(float verticalPosition);
    float CellHeightAtIndex(int index) override;
    PacketBindings BindPackets() override { return {}; }

    float _baseActiveMusicItemHeight = kSongCardHeight;
    float _baseSecreatMusicItemHeight = kSecretCardHeight;
    float _baseLineHeight = 0;

private:
    void AddGroup(const MusicGroupCSVData& group);
};

class MusicListScrollItem : public TableViewCell<MusicScrollItemInfo> {
public:
    void UpdateContent(const MusicScrollItemInfo& row) override;
    void RefreshContent() override { UpdateContent(_currentData); }
    void Init();

    void OnClickPlay() { _list->Play(_currentData.MusicIndex); }
    void OnClickPlayAD();
    void OnClickBookMark();
    void OnClickRanking();

    // Over the group's songs that are in use and not secret.
    static int GetMusicGroupStarCount(const MusicScrollItemInfo& row);
    static int GetMusicGroupCrownCount(const MusicScrollItemInfo& row);

    Ref<MusicListScrollController> _list;
    Ref<SongCard> _normalCard;
    Ref<SecretSongCard> _secretCard;
    Ref<LockedSongCard> _lockedCard;
    // The group's frame: its heading, which stands in the gap above its first row, and the links between its rows.
    Ref<Object> _lvTitleGroupObject, _linkAbove, _linkBelow;
    Ref<UI::CommonText> _groupLVtxt;

private:
    void SetUI(const MusicScrollItemInfo& row);
    void ShowSong(const MusicInfoCSVData& song);
    void ShowGroupFrame();

    MusicScrollItemInfo _currentData;
};

}  // namespace SW
