/*
 * Lists the liked songs and draws each on the card that suits its kind. LoadData reads the stored
 * order, gathers the liked records, sorts them and rebuilds the rows; changing the order or taking
 * a like away runs it again from the top. LookOf decides both the row's height and which card a
 * cell shows, so the two stay in step.
 */
#include "lobby/song_lists/like_list.h"

#include <utility>

#include "data/language/language_utility.h"
#include "data/lookups/music_info_utility.h"
#include "lobby/songs/song_actions.h"

namespace SW {

using SWUtility::GlobalValueUtility;
using SWUtility::MusicSortType;

void MusicLikeScrollController::LoadData(float verticalPosition) {
    _selectSortType = GlobalValueUtility::LobbyMusicLikeTabSortType();
    UpdateSortUI();

    std::vector<int> liked;
    for (const GameData::MusicInfo& record : DataManager::PlayerInfo().MusicInfo.MusicInfoList) {
        if (record.IsLike) liked.push_back(record.MusicIndex);
    }
    _tableData.clear();
    for (const int musicIndex : SWUtility::MusicInfoUtility::Sort(liked, _selectSortType)) {
        _tableData.push_back({SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex)});
    }
    _emptyGroup->SetActive(_tableData.empty());
    ShowRows(verticalPosition);
}

void MusicLikeScrollController::UpdateSortUI() {
    using enum MusicSortType;
    // A value outside the range leaves the text and arrow as they were.
    if (_selectSortType < StageNumberAsc || _selectSortType >= Max) return;
    const bool byPoints = _selectSortType == PointAsc || _selectSortType == PointDesc;
    const bool ascending = _selectSortType == StageNumberAsc || _selectSortType == PointAsc;
    _sortText->SetText(
        SWUtility::LanguageUtility::GetDescription(byPoints ? "MUSIC_SORT_POINT" : "MUSIC_SORT_STAGE_NUM"));
    _sortArrowIcon->localAngles.z = ascending ? 90 : -90;
}

void MusicLikeScrollController::OnClickSort() {
    // Steps through the orders and wraps round: with four of them, 3 is followed by (3 + 1) % 4 =
    // 0.
    const int next = (static_cast<int>(_selectSortType) + 1) % static_cast<int>(MusicSortType::Max);
    // Stored before the reload, since LoadData takes the order from there and overwrites
    // _selectSortType.
    GlobalValueUtility::LobbyMusicLikeTabSortType() = static_cast<MusicSortType>(next);
    LoadData(1);
}

float MusicLikeScrollController::CellHeightAtIndex(int index) {
    if (!IsRow(index)) return 0;
    const MusicLikeScrollItem::Look look = MusicLikeScrollItem::LookOf(*_tableData[index].musicInfo);
    if (look == MusicLikeScrollItem::Secret) return _secretHeight;
    // None ends up here too and takes the normal height.
    return look == MusicLikeScrollItem::Special ? _specialHeight : _normalHeight;
}

MusicLikeScrollItem::Look MusicLikeScrollItem::LookOf(const MusicInfoCSVData& song) {
    using enum SWUtility::MusicOptionType;
    if (song.OptionType == Stage_Normal) return Normal;
    if (song.OptionType == Stage_Secret) return Secret;
    const bool isSpecial = song.OptionType == Special_Highlight_Inactive || song.OptionType == Special_Highlight_Active;
    return isSpecial ? Special : Look::None;
}

void MusicLikeScrollItem::UpdateContent(const MusicLikeScrollItemInfo& row) {
    _currentItem = row;
    UpdateUI();
}

void MusicLikeScrollItem::UpdateUI() {
    const MusicInfoCSVData* song = _currentItem.musicInfo;
    // The row is already stored by now, so a later RefreshContent can still draw it.
    if (!song || !Owner().IsActiveInHierarchy()) return;
    const Look look = LookOf(*song);
    // Cards stand in the order of Look, so Secret, 1, leaves just _cards[1] active. None, 3,
    // matches none of three cards and the row stays blank.
    for (int index = 0; const Ref<SongCard>& card : _cards) card->Owner().SetActive(index++ == look);
    if (look != None) _cards[look]->Show(*song);
}

void MusicLikeScrollItem::Init() {
    for (const Ref<SongCard>& card : _cards) card->StopAnimations();
}

void MusicLikeScrollItem::SetRankingUI(int /*musicindex*/, int dataindex) {
    if (dataindex < 0 || std::cmp_greater_equal(dataindex, _cards.size())) {
        return logf("Array Index Range Error index: {0}", dataindex);
    }
    _cards[dataindex]->HideRank();
}

void MusicLikeScrollItem::OnClickAdVideo() {
    if (!_currentItem.musicInfo->IsSecret()) return;
    WatchSecretBoxAd(*_list, MusicIndex(), BIND(_list, TableViewBase::RefreshContentList));
}

void MusicLikeScrollItem::OnClickLikeOff() {
    // Reloads only when SetSongLike returns true; the rows are then gathered anew from the liked
    // records.
    if (SetSongLike(*_cards.at(LookOf(*_currentItem.musicInfo)), MusicIndex(), false)) _list->LoadData(1);
}

void MusicLikeScrollItem::OnClickRanking() {
    RequestSongRanking(MusicIndex());
}

}  // namespace SW
