/*
 * Turns the player's stored ranking of a song into list entries and shows each entry in a cell.
 * LoadData rebuilds the table, and UpdateContent writes one entry into a cell, which may have held
 * another before. For that reason a cell stops its old animation first and checks the user id
 * before it takes a picture.
 */
#include "lobby/ranking/music_ranking_list.h"

#include "data/player/data_manager.h"

namespace SW {

void MusicRankingScrollItem::UpdateContent(const MusicRankingScrollItemInfo& info) {
    Init();
    // Must come before `_info` is overwritten. An update for the same player keeps the picture
    // already downloaded.
    if (info.fbID != _info.fbID) ShowProfilePicture(*_profileImage, nullptr);
    _info = info;
    _rankText->SetText(std::to_string(info.RankIndex));
    _nickNameText->SetText(info.NickName);
    _scoreText->SetText(std::to_string(info.Score));
    _myMark->SetActive(info.IsMe);
    _points.Show(info.StarCount, info.CrownCount);
    if (info.CrownCount > 0 && !_points.images.empty() && !_crownSprites.empty()) {
        _crownAnimation = StartRoutine(AnimateCrowns());
    }
}

Routine MusicRankingScrollItem::AnimateCrowns() {
    co_await NextFrame();
    for (;;) {
        // The loop has no end of its own and runs until Init stops it. The last frame stays on
        // during the longer wait; eight frames, for example, give a cycle of 8 * 0.075 + 0.5 = 1.1
        // seconds.
        for (const engine::SpriteRef& frame : _crownSprites) {
            for (int i = 0; i < _info.CrownCount && i < std::ssize(_points.images); ++i)
                _points.images[i]->sprite = frame;
            co_await Seconds(crownSpriteChangeTime);
        }
        co_await Seconds(crownSpriteAnimationWaitTime);
    }
}

void MusicRankingScrollItem::DownloadCompleted(const std::string& fbID, engine::SpriteRef picture) const {
    // A download can end after the cell was given to another player, and its picture is then
    // dropped.
    if (picture && IsActiveAndEnabled() && fbID == _info.fbID) ShowProfilePicture(*_profileImage, std::move(picture));
}

void MusicRankingPopScrollControler::LoadData(int musicIndex) {
    _tableData.clear();
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    // This also sorts the rows by score.
    player.MusicInfo.UpdateMyRankingInfo(musicIndex);
    if (const GameData::RankingRows* rows = player.MusicInfo.GetRankingList(musicIndex)) {
        for (const GameData::RankingRow& row : *rows) {
            // The rank is the position in the sorted rows: the table is still empty for the first
            // one, which gets 0 + 1 = 1. Equal scores thus get different ranks.
            _tableData.push_back({.Score = row->highScore,
                                  .RankIndex = static_cast<int>(_tableData.size()) + 1,
                                  .StarCount = row->starCount,
                                  .CrownCount = row->crownCount,
                                  .fbID = row->fbID,
                                  .NickName = row->fbNickName,
                                  .IsMe = row->playerUID == player.UserID});
        }
    }
    _emptyNotice->SetActive(_tableData.empty());
    UpdateContents();
}

}  // namespace SW
