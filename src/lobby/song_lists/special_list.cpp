/*
 * Fills the list of special songs in stage order and turns the clicks in its cells into previews,
 * likes, unlocks and highlights played for an advertisement. Results don't rebuild the rows: the
 * controller refreshes the cells, and each draws again from the row that it keeps.
 */
#include "lobby/song_lists/special_list.h"

#include <algorithm>

#include "data/commands/lobby_play_data.h"
#include "data/lookups/music_info_utility.h"
#include "lobby/songs/song_actions.h"

namespace SW {

void MusicSpecialScrollController::OnWake() {
    // This override replaces the base's, whose call is needed to keep the ranking packets coming
    // in.
    SongList::OnWake();
    AddPlayDataBaseCallback();
}

void MusicSpecialScrollController::LoadData(float verticalPosition) {
    // New rows start with isPrevPlay off, so a preview still playing would have no row marked for
    // it.
    StopPreview();
    SWUtility::MusicRows songs = SWUtility::MusicInfoUtility::SpecialMusicList();
    std::ranges::sort(songs, {}, &MusicInfoCSVData::StageNum);
    _tableData.clear();
    for (const MusicInfoCSVData* song : songs) _tableData.push_back({song});
    ShowRows(verticalPosition);
}

void MusicSpecialScrollController::PlayDataResultCallback(PlayDataCode /*code*/, short result) {
    if (result == kResultDone) RefreshContentList();
}

void MusicSpecialScrollItem::UpdateContent(const MusicSpecialScrollItemInfo& row) {
    _currentItem = row;
    UpdateUI();
}

void MusicSpecialScrollItem::UpdateUI() {
    if (!_currentItem.musicInfo || !Owner().IsActiveInHierarchy()) return;
    _card->Show(*_currentItem.musicInfo);
    UpdatePlayMusic();
}

void MusicSpecialScrollItem::SelectContent(int index) {
    _currentItem.isPrevPlay = index == _dataIndex;
    UpdatePlayMusic();
}

void MusicSpecialScrollItem::Init() {
    _card->Clear();
    UpdatePlayMusic();
}

void MusicSpecialScrollItem::OnClickAdVideoPlay() {
    const auto leaving = [list = _list] {
        list->RefreshContentList();
        // This start doesn't go through Play, which would otherwise remember the position.
        list->RememberPosition();
    };
    PlayHighlightForAd(*_list, MusicIndex(), leaving);
}

void MusicSpecialScrollItem::OnClickUnlock() {
    PlayDataManager::Lobby().UnlockSpecialMusic(MusicIndex());
}

void MusicSpecialScrollItem::OnClickLikeOn() {
    SetSongLike(*_card, MusicIndex(), true);
}

void MusicSpecialScrollItem::OnClickLikeOff() {
    SetSongLike(*_card, MusicIndex(), false);
}

void MusicSpecialScrollItem::OnClickBookMark() {
    ToggleSongLike(*_card, MusicIndex());
}

void MusicSpecialScrollItem::OnClickRanking() {
    RequestSongRanking(MusicIndex());
}

}  // namespace SW
