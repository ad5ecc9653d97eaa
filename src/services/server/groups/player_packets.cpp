// The groups that mirror the player's own record: the player, the wallet and the trace log.
#include "data/player/data_manager.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"
#include "services/server/transport/network_utility.h"

namespace SW {
namespace {

namespace dto = Shared::Models::Dto;
using PacketProtocol::PLAYER;
using PacketProtocol::WALLET;
using SWUtility::NetworkUtility::GetPatchData;

bool RecvPlayerInfo(const ServerReply& reply) {
    const auto player = reply.Read<dto::PlayerDto>();
    GameData::PlayerInfoData& copy = DataManager::PlayerInfo_Sync();
    copy.UserID = player.Uid;
    copy.Level = player.Level;
    copy.Exp = player.Exp;
    copy.Ap = player.Ap;
    copy.IsFirstPurchase = player.IsFirstPurchase != 0;
    copy.IsGetFBLoginReward = player.FbFirstLoginStep != 0;
    copy.IsFirstLogin = player.IsFirstLogin != 0;
    replies::ReadLocalTime(player.ApLastUpdate, copy.LastApUpdateTime);
    return true;
}

bool RecvWalletInfo(const ServerReply& reply) {
    const auto wallet = reply.Read<dto::WalletDto>();
    if (!replies::FitsInt32(wallet)) return false;
    GameData::PlayerInfoData& copy = DataManager::PlayerInfo_Sync();
    copy.RealGold = replies::ToInt32(wallet.RealGold);
    copy.EventGold = replies::ToInt32(wallet.EventGold);
    copy.RealRuby = replies::ToInt32(wallet.RealRuby);
    copy.EventRuby = replies::ToInt32(wallet.EventRuby);
    return true;
}

// Gold is the device's to count, so it is checked but not applied.
bool RecvUpdateWalletInfo(const ServerReply& reply) {
    const auto wallet = reply.Read<dto::WalletDto>();
    if (!replies::FitsInt32(wallet)) return false;
    replies::AdoptRubies(wallet);
    replies::Save();
    return true;
}

}  // namespace

PlayerPacket::PlayerPacket() : GameServerPacket(kMajor) {
    SetReceiver(PLAYER::GET_MY_INFO, RecvPlayerInfo);
}

void PlayerPacket::SendPlayerInfo() const {
    Send(PLAYER::GET_MY_INFO);
}

void PlayerPacket::SendUpdatePlayerInfo(const std::string& path, std::int64_t value) const {
    SendUpdatePlayerInfo(GetPatchData(path, value));
}

void PlayerPacket::SendUpdatePlayerInfo(const std::string& path, const std::string& value) const {
    SendUpdatePlayerInfo(GetPatchData(path, value));
}

void PlayerPacket::SendUpdatePlayerInfo(const std::string& jsonPatch) const {
    Send(PLAYER::UPDATE_MY_INFO, {}, jsonPatch);
}

void PlayerPacket::SendSyncPlayerInfo(const std::string& jsonPatch) const {
    Send(PLAYER::SYNC_MY_INFO, {}, jsonPatch);
}

WalletPacket::WalletPacket() : GameServerPacket(kMajor) {
    SetReceiver(WALLET::GET_MY_WALLET_INFO, RecvWalletInfo);
    SetReceiver(WALLET::UPDATE_MY_WALLET_INFO, RecvUpdateWalletInfo);
}

void WalletPacket::SendReqWalletInfo() const {
    Send(WALLET::GET_MY_WALLET_INFO);
}

void WalletPacket::SendUpdateWalletInfo(const std::string& path, int value) const {
    Send(WALLET::UPDATE_MY_WALLET_INFO, {}, GetPatchData(path, value));
}

void WalletPacket::SendSyncWalletInfo(const std::string& jsonPatch) const {
    Send(WALLET::SYNC_MY_WALLET_INFO, {}, jsonPatch);
}

void LogPacket::SendLogData() const {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    dto::SynchronizedUserDataTraceLogDto trace{.PlayerUid = player.UserID,
                                               .UserLev = player.Level,
                                               .RealRuby = player.RealRuby,
                                               .RealGold = player.RealGold,
                                               .Ap = player.Ap};
    for (const auto& song : player.SpecialMusicInfo.UnLockSpecialMusicInfoList()) {
        trace.SpecialMusics.push_back(song.MusicIndex);
    }
    Send(PacketProtocol::LOG::POST_LOGDATA, {}, base::ToJson(trace));
}

}  // namespace SW
