#include "data/commands/attendence_utility.h"
#include "data/commands/mission_play_data.h"
#include "data/player/data_manager.h"
#include "data/server_records/mission_records.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"

namespace SW {
namespace {

namespace results = Shared::Models::Results;

bool RecvMissionInfo(const ServerReply& reply) {
    const auto mission = reply.Read<Shared::Models::Dto::MissionDto>();
    if (mission.Id == MissionPacket::kDailyLoginMission) {
        GameData::PlayerInfoData& player = DataManager::PlayerInfo();
        player.AttendenceUseCount = mission.RemainCount;
        replies::ReadLocalTime(mission.LastProcessedDt, player.NextAttendenceUseTime);
        replies::Save();
    } else if (mission.Id == MissionPacket::kInviteFriendsMission) {
        DataManager::MissionInfo().Init(mission.Id, mission.PlayerUid, static_cast<int>(mission.Category),
                                        mission.ProcessStep, static_cast<int>(mission.Status), {});
    }
    return true;
}

bool RecvMissionComplete(const ServerReply& reply) {
    const auto result = reply.Read<results::MissionCompleteResult>();
    if (result.MissionId != MissionPacket::kInviteFriendsMission || result.Ruby.Count <= 0) return true;
    DataManager::PlayerInfo().ChangeWallet(Currency::Ruby, result.Ruby.Count);
    replies::AnnounceRubyReward();
    replies::Save();
    return true;
}

// The attendance row says which of the result's three counts is meant.
void GrantDailyReward(const results::Mission::DailyResult& result) {
    const AttendanceInfoCSVData* row = SWUtility::AttendenceUtility::GetAttendacneInfo(result.RewardId);
    if (!row) return;
    const auto grant = [row](AttendanceRewardType type, Currency currency, int count) {
        if (row->rewardType == type && count > 0) DataManager::PlayerInfo().ChangeWallet(currency, count);
    };
    grant(AttendanceRewardType::Ap, Currency::Ap, result.Ap.Count);
    grant(AttendanceRewardType::Gold, Currency::Gold, result.Gold.Count);
    grant(AttendanceRewardType::Ruby, Currency::Ruby, result.Ruby.Count);
}

}  // namespace

MissionPacket::MissionPacket() : GameServerPacket(kMajor) {
    using enum PacketProtocol::MISSION;
    SetReceiver(GET_MISSION, RecvMissionInfo);
    SetReceiver(MISSION_COMPLETE, RecvMissionComplete);
    SetReceiver(ROULET_MISSON_COMPLETE, std::bind_front(&MissionPacket::RecvRouletMissionComplete, this));
    SetReceiver(ATTANDENCE_MISSON_COMPLETE, std::bind_front(&MissionPacket::RecvAttandenceMissionComplete, this));
}

void MissionPacket::SendGetMissionInfo(int missionId) const {
    Send(PacketProtocol::MISSION::GET_MISSION, {std::to_string(missionId)});
}

void MissionPacket::SendMissionComplete(int missionId) const {
    Send(PacketProtocol::MISSION::MISSION_COMPLETE, {std::to_string(missionId)});
}

void MissionPacket::SendRouletMissionComplete(int missionId) const {
    Send(PacketProtocol::MISSION::ROULET_MISSON_COMPLETE, {std::to_string(missionId)});
}

void MissionPacket::SendAttandenceMissionComplete(int missionId) const {
    Send(PacketProtocol::MISSION::ATTANDENCE_MISSON_COMPLETE, {std::to_string(missionId)});
}

bool MissionPacket::RecvRouletMissionComplete(const ServerReply& reply) {
    const auto result = reply.Read<results::Mission::DailyRouletteResult>();
    GrantDailyReward(result);
    SendParameterCallback(PacketProtocol::MISSION::ROULET_MISSON_COMPLETE, result.RewardId);
    replies::Save();
    return true;
}

bool MissionPacket::RecvAttandenceMissionComplete(const ServerReply& reply) {
    const auto result = reply.Read<results::Mission::DailyLoginResult>();
    GrantDailyReward(result);
    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    player.AttendenceUseCount = result.RemainCount;
    if (result.RemainCount <= 0) {
        replies::ReadLocalTime(result.RemainTime, player.NextAttendenceUseTime);
        MissionPlayData::RemindOfNextCycle(player.NextAttendenceUseRemaindTime());
    }
    replies::Save();
    SendParameterCallback(PacketProtocol::MISSION::ATTANDENCE_MISSON_COMPLETE, result.RewardId);
    return true;
}

}  // namespace SW
