/*
 * Fills the share card for a song's rank or the global rank and starts the share when the card is
 * ready. OpenPop resets the state, shows the popup and fills one group along with `_shareInfo`,
 * the data to be shared. After that OnFrame drives everything from the flags in `_progress`: it
 * shares once the popup is open and either a picture has arrived or the share was forced, and
 * closes when the share is complete.
 */
#include "lobby/ranking/ranking_share_pop.h"

#include <algorithm>
#include <climits>

#include "base/console.h"
#include "data/language/language_utility.h"
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "ui/message/instance_message_utility.h"

namespace SW {

void RankingSharePop::OpenPop(SharePopType type, int musicIndex) {
    // Reset before Show, whose callback sets `isOpen` in this same state.
    _progress = {};
    _shareInfo = {};
    // The flag lives outside the popup, so one left over from an earlier share would make OnFrame
    // close this popup at once.
    SWUtility::ShareUtility::ISComplete() = false;
    Show(Tie(this, [this] { _progress.isOpen = true; }));

    const InfoGroup& shown = _infoGroups.at(static_cast<std::size_t>(type));
    // Comparing addresses activates the chosen group and turns the other off, which matters when
    // the popup is reused for another type.
    for (const InfoGroup& group : _infoGroups) group.object->SetActive(&group == &shown);
    shown.nickName->SetText("unused");
    type == SharePopType::Music_Rank ? FillMusicRank(shown, musicIndex) : FillGlobalRank(shown);
}

void RankingSharePop::FillMusicRank(const InfoGroup& group, int musicIndex) {
    const MusicInfoCSVData* row = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    const GameData::MusicInfo* song = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    if (!row || !song) return;

    const bool isSpecial = row->StageType == SWUtility::StageType::Special;
    // A special stage gets an "S" before its number, as in "S3.Title" against "3.Title". The
    // stored rank counts from 0, so 0 is shown as 1; the limit of INT_MAX - 1 keeps the added 1
    // from overflowing.
    _shareInfo = {.type = SharePopType::Music_Rank,
                  .musicTitle = base::Format(isSpecial ? "S{0}.{1}" : "{0}.{1}", row->StageNum, row->Title()),
                  .rank = std::min(song->MyRank, INT_MAX - 1) + 1,
                  .level = DataManager::PlayerInfo().Level,
                  .highScore = song->MaxScore,
                  .starcount = song->GetStar,
                  .crowncount = song->GetCrown};
    group.title->SetText(_shareInfo.musicTitle);
    group.rank->SetText(std::to_string(_shareInfo.rank));
    _scoreText->SetText(base::ToString(song->MaxScore, "#,###"));
    _points.Show(song->GetStar, song->GetCrown);
}

void RankingSharePop::FillGlobalRank(const InfoGroup& group) {
    const std::string title = SWUtility::LanguageUtility::GetDescription("LOBBY_STRUMWELL_RANKING_MSG");
    group.title->SetText(title);
    group.rank->SetText(DataManager::RankingInfo().GetMyGlobalRanking());
    const GameData::RankingRow mine = DataManager::RankingInfo().GetMyRankingInfo();
    // A player without a row still gets the title and the rank set above, but no counts and no
    // share data.
    if (!mine) return;

    _starText->SetText(CountOrDash(mine->starCount));
    _crownText->SetText(CountOrDash(mine->crownCount));
    _shareInfo = {.type = SharePopType::Global_Rank,
                  .musicTitle = title,
                  .nickName = mine->fbNickName,
                  .fbID = mine->fbID,
                  .rank = mine->rank,
                  .level = mine->playerLv,
                  .starcount = mine->starCount,
                  .crowncount = mine->crownCount};
}

void RankingSharePop::DownloadCompleted(const std::string& /*fbID*/, engine::SpriteRef picture) {
    // A picture that comes after the popup was hidden is dropped. A null one does not count as
    // arrived, so the card goes on waiting for a picture or a forced share.
    if (!picture || !IsShown()) return;
    ShowProfilePicture(*_profileImage, std::move(picture));
    _progress.hasPicture = true;
}

void RankingSharePop::OnFrame() {
    if (_progress.isOpen && (_progress.isForced || _progress.hasPicture) && !_progress.isShared) Share();
    // Tested after the share, so one that completes at once closes the popup in the same frame.
    if (SWUtility::ShareUtility::ISComplete()) Close();
}

void RankingSharePop::Share() {
    // Set before the attempt, so a failed share is not tried again on every frame. The popup then
    // stays open under the message.
    _progress.isShared = true;
    const std::string_view error = SWUtility::ShareUtility::StartShareLink(_shareInfo).error;
    if (error.empty()) return;
    base::console::Error(error);
    SWUtility::InstanceMessageUtility::Toast("RANK_SHARE_UNAVAILABLE");
}

}  // namespace SW
