// The groups of songs and of runs.
#include "data/lookups/music_info_utility.h"
#include "data/player/data_manager.h"
#include "frame/encoding/json_helper.h"
#include "frame/logging/common_debug.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"
#include "services/server/transport/network_utility.h"

namespace SW {
namespace {

namespace dto = Shared::Models::Dto;
using PacketProtocol::MUSIC;
using SWUtility::NetworkUtility::GetPatchData;

dto::MusicDto ProgressOf(const GameData::MusicInfo& song) {
    return {.CreateAt = base::DateTimeOffset::UtcNow(),
            .MusicIndex = song.MusicIndex,
            .GetStar = song.GetStar,
            .GetCrown = song.GetCrown,
            .MaxScore = song.MaxScore,
            .IsLike = song.IsLike,
            .IsBonus = song.IsBonus};
}

bool RecvMusicInfo(const ServerReply& reply) {
    GameData::PlayerInfoData& copy = DataManager::PlayerInfo_Sync();
    for (const dto::MusicDto& song : reply.Read<std::vector<dto::MusicDto>>()) {
        copy.MusicInfo.SetMusicInfo(song.MusicIndex, song.GetStar, song.GetCrown, song.MaxScore, song.IsLike != 0,
                                    song.IsBonus != 0);
        copy.MusicInfo.SetRemainAdCount(song.MusicIndex, song.RemainAdCount);
        if (song.Type != dto::StageType_Server::SPECIAL) continue;
        copy.SpecialMusicInfo.SetSpecialMusic(song.MusicIndex, /*isUnlock=*/true,
                                              SWUtility::MusicInfoUtility::DefaultHighlightPlayCount(),
                                              base::DateTime::Now());
    }
    return true;
}

bool RecvIngameResult(const ServerReply& reply) {
    reply.Read<std::vector<dto::MusicDto>>();
    return true;
}

bool RecvGameContinue(const ServerReply& reply) {
    const dto::WalletDto wallet = reply.Read<Shared::Models::Results::IngameContinuePlayResult>().Wallet;
    if (!replies::FitInt32({wallet.RealRuby, wallet.EventRuby})) return false;
    replies::AdoptRubies(wallet);
    replies::Save();
    return true;
}

}  // namespace

MusicPacket::MusicPacket() : GameServerPacket(kMajor) {
    SetReceiver(MUSIC::GET_MY_MUSIC_INFO, RecvMusicInfo);
}

void MusicPacket::SendMusicInfo() const {
    Send(MUSIC::GET_MY_MUSIC_INFO);
}

void MusicPacket::SendUpdateMyMusicInfo(int musicIndex, const std::string& path, int value) const {
    Send(MUSIC::UPDATE_MY_MUSIC_INFO, {std::to_string(musicIndex)}, GetPatchData(path, value));
}

void MusicPacket::SendUpdateMyMusicInfo(int musicIndex, const std::string& path, const std::string& value) const {
    Send(MUSIC::UPDATE_MY_MUSIC_INFO, {std::to_string(musicIndex)}, GetPatchData(path, value));
}

void MusicPacket::SendAddMusicInfo(int musicIndex) const {
    const dto::MusicDto song{.CreateAt = base::DateTimeOffset::UtcNow(), .MusicIndex = musicIndex, .IsBonus = 1};
    Send(MUSIC::ADD_MY_MUSIC_INFO, {}, base::ToJson(std::vector{song}));
}

void MusicPacket::SendPutMusicInfo(int musicIndex) const {
    const GameData::MusicInfo* played = DataManager::PlayerInfo().MusicInfo.GetMusicInfo(musicIndex);
    if (!played) return CommonDebug::Logf("Music Info is null musicID : {0}", musicIndex);
    const MusicInfoCSVData* row = SWUtility::MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!row) return;

    dto::MusicDto song = ProgressOf(*played);
    song.Type = static_cast<dto::StageType_Server>(row->StageType);
    song.RemainAdCount = played->RemainAdCount;
    Send(MUSIC::PUT_MY_MUSIC_INFO, {}, base::ToJson(std::vector{song}));
}

void MusicPacket::SendSyncMusicInfo(const std::vector<dto::MusicDto>& songs) const {
    Send(MUSIC::SYNC_MY_MUSIC_INFO, {}, JsonHelper::ToListJson(songs).value_or(""));
}

IngamePacket::IngamePacket() : GameServerPacket(kMajor) {
    SetReceiver(PacketProtocol::INGAME::GAME_RESULT, RecvIngameResult);
    SetReceiver(PacketProtocol::INGAME::GAME_CONTINUE, RecvGameContinue);
}

void IngamePacket::SendIngameResult(int musicIndex) const {
    const GameData::PlayerInfoData& player = DataManager::PlayerInfo();
    const GameData::MusicInfo* played = player.MusicInfo.GetMusicInfo(musicIndex);
    if (!played) return;
    const ServerShare::Dto::Models::ResultDto result{
        .CreateAt = base::DateTimeOffset::UtcNow(),
        .Music = ProgressOf(*played),
        .Wallet = {player.RealGold, player.EventGold, player.RealRuby, player.EventRuby}};
    Send(PacketProtocol::INGAME::GAME_RESULT, {std::to_string(player.UserID)}, base::ToJson(std::vector{result}));
}

void IngamePacket::SendGameContinue(int continueCount) const {
    Send(PacketProtocol::INGAME::GAME_CONTINUE, {std::to_string(continueCount)});
}

}  // namespace SW
