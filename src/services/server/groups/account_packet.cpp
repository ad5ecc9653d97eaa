#include "data/lookups/key_value_info_utility.h"
#include "data/player/data_manager.h"
#include "data/server_records/reward_records.h"
#include "frame/logging/common_debug.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"
#include "services/server/packet_manager.h"
#include "services/server/transport/log_mask.h"

namespace SW {
namespace {

namespace dto = Shared::Models::Dto;
using PacketProtocol::ACCOUNT;

bool RecvResisterExternalToken(const ServerReply& reply) {
    if (reply.status == ServerReply::kNoContent) return true;
    const int rubies = reply.Read<Shared::Models::Rewards::RubyRewardDto>().Count;
    if (rubies <= 0) return true;

    GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    player.ChangeWallet(Currency::Ruby, rubies);
    if (!std::exchange(player.IsGetFBLoginReward, true)) replies::AnnounceRubyReward();
    replies::Save();
    return true;
}

bool RecvAccountAuthenticate(const ServerReply& reply) {
    PacketManager::Instance()->AccessToken = reply.Read<dto::TokenDto>().AccesToken;
    return true;
}

bool RecvConflicitInfo(const ServerReply& reply) {
    const auto members = reply.Read<Shared::Models::Results::ConflictMemeberResult>().Data;
    CommonDebug::Logf("RecvConflicitInfo count : {0}", members.size());
    std::vector<ConflictInfoData::UserData> users;
    for (const auto& member : members) {
        const dto::WalletDto& wallet = member.Wallet;
        users.push_back({member.Account.Id, wallet.RealRuby, wallet.EventRuby, wallet.RealGold, wallet.EventGold,
                         member.UserLevel, replies::ToInt32(member.TotalStar), replies::ToInt32(member.TotalCrown)});
        CommonDebug::Logf("RecvConflicitInfo Id : {0} / RealGold : {1}", kMasked, wallet.RealGold);
    }
    DataManager::ConflictInfo().Init(std::move(users));
    return true;
}

}  // namespace

AccountPacket::AccountPacket() : GameServerPacket(kMajor) {
    SetReceiver(ACCOUNT::RESISTER_EXTERNAL_TOKEN, RecvResisterExternalToken);
    SetReceiver(ACCOUNT::AUTHENTICATE, RecvAccountAuthenticate);
    SetReceiver(ACCOUNT::CONFLICT_ID_INFO, RecvConflicitInfo);
}

void AccountPacket::SendResisterExternalToken(std::int64_t userID, Shared::Provider provider, const std::string& token,
                                              base::DateTime tokenExpireTime) const {
    const dto::TokenDto body{
        .PlayUid = userID, .Providers = provider, .AccesToken = token, .ExpirationTime = tokenExpireTime.ToBinary()};
    Send(ACCOUNT::RESISTER_EXTERNAL_TOKEN, {}, base::ToJson(body));
}

void AccountPacket::SendAccountAuthenticate(const std::string& tarneID, Shared::Provider provider) const {
    Send(ACCOUNT::AUTHENTICATE, {}, base::ToJson(dto::AccountDto{.Id = tarneID, .Provider = provider}));
}

void AccountPacket::SendResist(const std::string& tarneID, Shared::Provider provider) const {
    const Shared::Models::AccountPlayerDto body{
        {.Id = tarneID, .Provider = provider},
        {.Providers = provider, .Level = 1, .Ap = SWUtility::KeyValueInfoUtility::GetValue<int>("FIRST_AP")}};
    Send(ACCOUNT::RESIST, {}, base::ToJson(body));
}

void AccountPacket::SendReqConflictInfo(const std::string& pid, const std::string& conflictId) const {
    Send(ACCOUNT::CONFLICT_ID_INFO, {pid, conflictId});
}

void AccountPacket::SendConflictIDChange(const std::string& currentId, const std::string& selectedId) const {
    Send(ACCOUNT::CONFLICT_ID_CHANGE, {currentId, selectedId});
}

void AccountPacket::SendFBLogOut() const {
    Send(ACCOUNT::FB_LOGOUT);
}

}  // namespace SW
