#include "data/language/language_utility.h"
#include "data/player/data_manager.h"
#include "data/server_records/ranking_records.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/boot/login_manager.h"
#include "lobby/ranking/music_ranking_pop.h"
#include "services/server/groups/server_reply.h"
#include "services/server/packet_groups.h"
#include "services/server/transport/network_utility.h"
#include "ui/message/message_box_utility.h"

namespace SW {
namespace {

namespace dto = Shared::Models::Dto;
using PacketProtocol::LEADERBOARD;

GameData::RankingInfo RankingRowOf(const auto& entry) {
    return {.rank = replies::ToInt32(entry.Rank),
            .starCount = replies::ToInt32(entry.Star),
            .crownCount = replies::ToInt32(entry.Crown),
            .playerUID = entry.PlayerUid,
            .fbID = entry.FbId,
            .fbNickName = entry.FbName};
}

// Gives the song.
int StoreMusicRanking(const ServerReply& reply) {
    const auto ranking = reply.Read<dto::ListRankByCrownDto>();
    for (const dto::RankByScoreDto& entry : ranking.Data) {
        GameData::RankingInfo row = RankingRowOf(entry);
        row.highScore = replies::ToInt32(entry.Score);
        DataManager::PlayerInfo().MusicInfo.SetRankingInfo(ranking.StageId, std::move(row));
    }
    return ranking.StageId;
}

void RecvGlobalRanking(const ServerReply& reply) {
    for (const dto::RankByCrownDto& entry : reply.Read<std::vector<dto::RankByCrownDto>>()) {
        GameData::RankingInfo row = RankingRowOf(entry);
        row.playerLv = entry.UserLev;
        DataManager::RankingInfo().SetRankingInfo(std::move(row));
    }
}

void RecvMusicRanking(const ServerReply& reply) {
    const int song = StoreMusicRanking(reply);
    if (const auto popup = MusicRankingPop::CreatePopup()) popup->OpenPop(song);
}

void RecvInGameMusicRanking(const ServerReply& reply) {
    const int song = StoreMusicRanking(reply);
    DataManager::PlayerInfo().MusicInfo.UpdateMyRankingInfo(song);
    CommonDebug::Logf("RecvInGameMusicRanking musicIndex : {0}", song);
}

void RecvSimpleRankingInfo(const ServerReply& reply) {
    for (const dto::LeaderboardDto& entry : reply.Read<std::vector<dto::LeaderboardDto>>()) {
        DataManager::PlayerInfo().MusicInfo.SetMusicMyRank(entry.StageId, replies::ToInt32(entry.Rank));
    }
}

// The leaderboard has two statuses of its own, both of which end the visit to the lobby.
auto UnlessTurnedAway(void (*apply)(const ServerReply&)) {
    return [apply](const ServerReply& reply) {
        switch (reply.status) {
            case ServerReply::kNonAuthoritative:
                LeaderBoardPacket::FBErrorQuitProc();
                return false;
            case ServerReply::kNoContent:
                LeaderBoardPacket::ReturnToTitleProc();
                return false;
            default:
                apply(reply);
                return true;
        }
    };
}

}  // namespace

LeaderBoardPacket::LeaderBoardPacket() : GameServerPacket(kMajor) {
    SetReceiver(LEADERBOARD::GET_GLOBAL_RANKING, UnlessTurnedAway(RecvGlobalRanking));
    SetReceiver(LEADERBOARD::GET_MUSIC_RANKING, UnlessTurnedAway(RecvMusicRanking));
    SetReceiver(LEADERBOARD::REQ_UPDATE_RANKING, UnlessTurnedAway([](const ServerReply&) {}));
    SetReceiver(LEADERBOARD::GET_SIMPLE_MUSIC_RANKING, UnlessTurnedAway(RecvSimpleRankingInfo));
    SetReceiver(LEADERBOARD::GET_MUSIC_RANKING_INGAME, UnlessTurnedAway(RecvInGameMusicRanking));
}

void LeaderBoardPacket::ReturnToTitleProc() {
    SWUtility::NetworkUtility::ReturnToTitle();
    DataManager::RankingInfo().ClearAll();
    DataManager::PlayerInfo().MusicInfo.ClearRankingInfo();
    engine::Service<LoginManager>().ReqFriendUpdate = true;
}

void LeaderBoardPacket::FBErrorQuitProc() {
    const Action quit = [] { engine::application::Quit(); };
    SWUtility::MessageBoxUtility::MessageBoxConfirm(
        SWUtility::LanguageUtility::GetDescription("SOCIAL_REQUEST_LOGIN_MSG"), quit, quit);
}

}  // namespace SW
