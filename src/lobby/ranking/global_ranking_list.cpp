/*
 * Turns the player's ranking data into table rows and draws them in cells that are used again for
 * other rows. LoadData sorts the friends, numbers them and adds the invitation reward at the end;
 * each cell then shows the one group of widgets that fits its row's type. The reward follows the
 * shared mission record, which RequestInvitationMission empties and the server's answer fills.
 * Claiming it leads to a new request, so the next step of the mission appears.
 */
#include "lobby/ranking/global_ranking_list.h"

#include "data/language/language_utility.h"
#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/row_lookups.h"
#include "data/player/data_manager.h"
#include "data/server_records/mission_records.h"
#include "lobby/ranking/ranking_marks.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"

namespace SW {
namespace {

using SWUtility::LanguageUtility::GetDescriptionFormat;

bool IsInvitationRewardReady() {
    return DataManager::MissionInfo().Status == static_cast<int>(Shared::Models::Dto::MissionStatus::Complete);
}

}  // namespace

void RequestInvitationMission() {
    // Emptied before asking, so the last mission's state does not linger while the answer is on
    // its way. Without a packet group nothing is sent and the record stays empty.
    DataManager::MissionInfo() = {};
    if (const auto* missions = PacketManager::Group<MissionPacket>()) {
        missions->SendGetMissionInfo(MissionPacket::kInviteFriendsMission);
    }
}

void GlobalRankingScrollItem::UpdateContent(const RankingScrollItemInfo& info) {
    // Compared before _info is replaced. A cell passed on to another friend drops the old picture,
    // so that it does not appear beside the new name; for the same friend the picture stays.
    if (info.fbID != _info.fbID) {
        for (const UserBlock& user : _users) ShowProfilePicture(*user.profileImage, nullptr);
    }
    _info = info;
    RefreshContent();
}

void GlobalRankingScrollItem::RefreshContent() {
    for (std::size_t type = 0; type < _groups.size(); ++type) {
        _groups[type]->SetActive(type == static_cast<std::size_t>(_info.Type));
    }
    // The reward row leaves here because _users has blocks for the first two types only.
    if (_info.Type == RankingListType::Reward) return ShowReward();
    ShowRank();
    ShowUser();
}

void GlobalRankingScrollItem::ShowRank() const {
    if (_info.Type == RankingListType::First_Rank) return _sparkle->Play("idle", {.loop = true});
    // Places 2 and 3 use sprites 0 and 1 and hide the number, as the medal tells the place. Place
    // 4 and those after it take the last sprite, with the number on top.
    const bool hasMedal = _info.RankIndex == 2 || _info.RankIndex == 3;
    _rankBackground->sprite = hasMedal ? _rankSprites[_info.RankIndex - 2] : _rankSprites.back();
    _rankText->Owner().SetActive(!hasMedal);
    _rankText->SetText(std::to_string(_info.RankIndex));
}

const GlobalRankingScrollItem::UserBlock* GlobalRankingScrollItem::UserOrLog(const char* complaint) const {
    const auto type = static_cast<std::size_t>(_info.Type);
    // Reward has the value 2 and there are two blocks, so it falls through to the log and gives
    // null, which callers must check.
    if (type < _users.size()) return &_users[type];
    CommonDebug::Logf("Global Ranking {0} array range(0~1) Error: index: {1}", complaint, base::EnumName(_info.Type));
    return nullptr;
}

void GlobalRankingScrollItem::ShowUser() const {
    const UserBlock* user = UserOrLog("SetUserInfo");
    if (!user) return;
    user->myMark->SetActive(_info.IsMe);
    user->nickName->SetText(_info.NickName);
    user->level->SetText(GetDescriptionFormat("LEVEL_00", _info.UserLV));
    user->stars->SetText(CountOrDash(_info.StarCount));
    user->crowns->SetText(CountOrDash(_info.CrownCount));
}

void GlobalRankingScrollItem::ShowReward() const {
    const GameData::MissionInfoData& mission = DataManager::MissionInfo();
    const MissionCSVData* row = SWUtility::MissionInfoUtility::GetMissionCSVData(mission.Id);
    // The goal grows with each finished step: with a ConditionCount of 5 and a ProcessStep of 2 it
    // is 5 * 3 = 15. The step is widened first, so the sum and the product are worked out in 64
    // bits. A mission without a row gives 0.
    const std::int64_t goal = row ? row->ConditionCount * (std::int64_t{mission.ProcessStep} + 1) : 0;
    _inviteText->SetText(GetDescriptionFormat("RANK_FRIENDS_INVITE_MSG", goal));
    _friendCountText->SetText(GetDescriptionFormat("RANK_CURRENT_FRIENDS_INFO",
                                                   DataManager::RankingInfo().GetTotalGlobalRankingFriendCount()));
    _rewardText->SetText(SWUtility::KeyValueInfoUtility::GetValue<std::string>("SOCIAL_PER_FIVE_FRIENDS_REWARD"));
    _rewardButtonFace->color = IsInvitationRewardReady() ? _readyColor : _waitingColor;
}

void GlobalRankingScrollItem::DownloadCompleted(const std::string& fbID, engine::SpriteRef picture) const {
    // A picture can arrive after the cell has moved on to another friend, so it is taken only if
    // the id still matches.
    if (!picture || !IsActiveAndEnabled() || fbID != _info.fbID) return;
    if (const UserBlock* user = UserOrLog("ProfileImg Set"))
        ShowProfilePicture(*user->profileImage, std::move(picture));
}

void GlobalRankingPopScrollControler::OnWake() {
    Instance() = *this;
    AddPacketBaseCallback();
}

void GlobalRankingPopScrollControler::LoadData() {
    GameData::RankingInfoData& ranking = DataManager::RankingInfo();
    // The player's own entry is brought up to date before sorting, or it would be placed by its
    // old totals.
    ranking.UpdateMyRankingInfo();
    ranking.SortByStanding();

    _tableData.clear();
    for (const GameData::RankingRow& row : ranking.RankingList) {
        // The size before the push gives the place: the first row gets 0 + 1 = 1 and is the
        // leader. Equal standings still get consecutive numbers.
        _tableData.push_back({.RankIndex = static_cast<int>(_tableData.size()) + 1,
                              .StarCount = row->starCount,
                              .CrownCount = row->crownCount,
                              .UserLV = row->playerLv,
                              .fbID = row->fbID,
                              .NickName = row->fbNickName,
                              .IsMe = row->playerUID == DataManager::PlayerInfo().UserID,
                              .Type = _tableData.empty() ? RankingListType::First_Rank : RankingListType::Normal});
    }
    // Added even when the ranking is empty, so the table then holds just this row.
    _tableData.push_back({.Type = RankingListType::Reward});
    UpdateContents();
}

float GlobalRankingPopScrollControler::CellHeightAtIndex(int index) {
    if (!IsRow(index)) return 0;
    // In the order of RankingListType, whose value is the index.
    const std::array heights{_baseFirstRankItemHeight, _baseNormalItemHeight, _baseRewardHeight};
    return heights.at(static_cast<std::size_t>(_tableData[index].Type));
}

void GlobalRankingPopScrollControler::OnClickReward() const {
    const auto* missions = PacketManager::Group<MissionPacket>();
    if (missions && IsInvitationRewardReady()) missions->SendMissionComplete(DataManager::MissionInfo().Id);
}

PacketBindings GlobalRankingPopScrollControler::BindPackets() {
    return {PacketProtocol::MISSION::GET_MISSION, PacketProtocol::MISSION::MISSION_COMPLETE};
}

void GlobalRankingPopScrollControler::PacketResultCallback(PacketCode code, short result) {
    if (result != kResultDone) return;
    // Redrawing comes before the new request, because that request empties the mission record the
    // reward row reads. A hidden list skips the redraw but still asks for the next mission.
    if (IsActiveAndEnabled()) RefreshContentList();
    if (code == PacketProtocol::MISSION::MISSION_COMPLETE) RequestInvitationMission();
}

}  // namespace SW
