/*
 * Turns the table of level groups into one flat list of rows and draws each row's card and its
 * part of the group's frame. LoadData settles a row's type and its place in the group once; cells
 * then draw from that stored row. A refresh therefore doesn't open a Lock row after a level-up,
 * which takes another LoadData, whereas a secret song's level is checked at each drawing.
 */
#include "lobby/song_lists/stage_list.h"

#include "data/language/language_utility.h"
#include "data/lookups/music_info_utility.h"
#include "lobby/songs/song_actions.h"

namespace SW {
namespace {

using GroupPosition = MusicScrollItemInfo::GroupPositionType;
using SWUtility::MusicInfoUtility::GetMusicInfoData;

// A group's index is its opening level: at level 4 group 5 is closed, at level 5 it is open.
bool IsAboveLevel(int groupIndex) {
    return DataManager::PlayerInfo().Level < groupIndex;
}

MusicListType RowTypeOf(const MusicInfoCSVData& song, int groupIndex) {
    // Goes first, so a secret song is never typed as Lock; ShowSong draws its locked state on the
    // secret card.
    if (song.IsSecret()) return MusicListType::Secreat;
    const bool needsLevel = song.OptionType == SWUtility::MusicOptionType::Stage_Normal;
    return needsLevel && IsAboveLevel(groupIndex) ? MusicListType::Lock : MusicListType::Normal;
}

GroupPosition PositionInGroup(int position, int count) {
    // Top wins in a group of one, where position 0 is also the last.
    if (position == 0) return GroupPosition::Top;
    return position == count - 1 ? GroupPosition::Bottom : GroupPosition::Center;
}

// `points` picks the field to add up, which lets stars and crowns share the loop. A group that is
// unknown or out of use gives 0, and a song without a record adds nothing.
int SumOverGroup(int groupIndex, int GameData::MusicInfo::* points) {
    const MusicGroupCSVData* group = SWUtility::MusicGroupInfoUtility::GetMusicGroupInfoData(groupIndex);
    if (!group || !group->Use) return 0;
    int sum = 0;
    for (const int musicIndex : group->MusicIndex) {
        const MusicInfoCSVData* song = GetMusicInfoData(musicIndex);
        const GameData::MusicInfo* record = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
        if (song && song->Use && !song->IsSecret() && record) sum += record->*points;
    }
    return sum;
}

}  // namespace

void MusicListScrollController::LoadData(float verticalPosition) {
    _tableData.clear();
    for (const MusicGroupCSVData& group : SWUtility::MusicGroupInfoUtility::MusicGroupInfoTableData()) {
        if (group.Use) AddGroup(group);
    }
    ShowRows(verticalPosition);
}

void MusicListScrollController::AddGroup(const MusicGroupCSVData& group) {
    const int count = static_cast<int>(group.MusicIndex.size());
    for (int position = 0; position < count; ++position) {
        const MusicInfoCSVData* song = GetMusicInfoData(group.MusicIndex[position]);
        // Skipped songs keep their place in the count: with the middle one of three out of use,
        // the other two are still Top and Bottom.
        if (!song || !song->Use) continue;
        _tableData.push_back(
            {group.Index, song->Index, RowTypeOf(*song, group.Index), PositionInGroup(position, count), count});
    }
    // Closes the group with a row of its own. The defaults make it a Line without a song, and as
    // Center in a group of one it gets neither heading nor links.
    _tableData.push_back({.GroupIndex = group.Index});
}

float MusicListScrollController::CellHeightAtIndex(int index) {
    if (!IsRow(index)) return 0;
    const MusicListType type = _tableData[index].Type;
    if (type == MusicListType::Line) return _baseLineHeight;
    return type == MusicListType::Secreat ? _baseSecreatMusicItemHeight : _baseActiveMusicItemHeight;
}

void MusicListScrollItem::UpdateContent(const MusicScrollItemInfo& row) {
    _currentData = row;
    SetUI(row);
}

void MusicListScrollItem::SetUI(const MusicScrollItemInfo& row) {
    if (!Owner().IsActiveInHierarchy()) return;
    // A Line row matches none of the three types, which hides every card.
    _normalCard->Owner().SetActive(row.Type == MusicListType::Normal);
    _secretCard->Owner().SetActive(row.Type == MusicListType::Secreat);
    _lockedCard->Owner().SetActive(row.Type == MusicListType::Lock);
    if (const MusicInfoCSVData* song = GetMusicInfoData(row.MusicIndex)) ShowSong(*song);
    ShowGroupFrame();
}

void MusicListScrollItem::Init() {
    _normalCard->StopAnimations();
    _secretCard->StopAnimations();
}

void MusicListScrollItem::ShowSong(const MusicInfoCSVData& song) {
    const int level = _currentData.GroupIndex;
    if (_currentData.Type == MusicListType::Normal) {
        _normalCard->Show(song);
    } else if (_currentData.Type == MusicListType::Lock) {
        _lockedCard->ShowLocked(song, level);
    } else if (IsAboveLevel(level)) {
        _secretCard->ShowLocked(song, level);
    } else {
        _secretCard->Show(song);
    }
}

void MusicListScrollItem::ShowGroupFrame() {
    const GroupPosition position = _currentData.PositionType;
    // Needed for the group of one: it is Top and not Bottom, so the position test alone would give
    // it a link downwards.
    const bool isLinked = _currentData.GroupCount > 1;
    _lvTitleGroupObject->SetActive(position == GroupPosition::Top);
    _groupLVtxt->SetText(
        SWUtility::LanguageUtility::GetDescriptionFormat("MUSIC_GROUP_LEVEL", _currentData.GroupIndex));
    _linkAbove->SetActive(isLinked && position != GroupPosition::Top);
    _linkBelow->SetActive(isLinked && position != GroupPosition::Bottom);
}

void MusicListScrollItem::OnClickPlayAD() {
    if (_currentData.Type != MusicListType::Secreat) return;
    WatchSecretBoxAd(*_list, _currentData.MusicIndex, BIND(_list, TableViewBase::RefreshContentList));
}

void MusicListScrollItem::OnClickBookMark() {
    ToggleSongLike(_currentData.Type == MusicListType::Secreat ? *_secretCard : *_normalCard, _currentData.MusicIndex);
}

void MusicListScrollItem::OnClickRanking() {
    RequestSongRanking(_currentData.MusicIndex);
}

int MusicListScrollItem::GetMusicGroupStarCount(const MusicScrollItemInfo& row) {
    return SumOverGroup(row.GroupIndex, &GameData::MusicInfo::GetStar);
}

int MusicListScrollItem::GetMusicGroupCrownCount(const MusicScrollItemInfo& row) {
    return SumOverGroup(row.GroupIndex, &GameData::MusicInfo::GetCrown);
}

}  // namespace SW
