/*
 * Holds the table that ties a packet code to its HTTP method, path, log names and trait, and finds
 * rows in it by code. The code is the key, not the address: both ad purchases post to
 * /Shop/ad?itemId={0}, yet each has its own row and receiver. {0} and {1} are slots for the
 * request's path items. A row has a single trait, so it cannot, for example, both block touches
 * and mask its path. The table lies inside the protocol's namespace so that its rows can write
 * SHOP or MISSION unqualified.
 */
#include "services/server/transport/endpoints.h"

#include <algorithm>
#include <stdexcept>

namespace SW {
namespace Packet::Protocol::PacketProtocol {
namespace {

using enum SWUtility::HttpMethod;
using enum Endpoint::Trait;

// The paths are the server's, misspellings included.
constexpr Endpoint kEndpoints[] = {
    {ACCOUNT::RESISTER_EXTERNAL_TOKEN, POST, "/Account/ExternalLogin", "SendResisterExternalToken",
     "RecvResisterExternalToken"},
    {ACCOUNT::AUTHENTICATE, POST, "/Account/Authenticate", "SendAccountAuthenticate", "RecvAccountAuthenticate",
     RefusedByNoContent},
    {ACCOUNT::RESIST, POST, "/Account/Regist", "SendResist", "RecvResist"},
    {ACCOUNT::CONFLICT_ID_INFO, GET, "/Account/Summary?Ids={0}&Ids={1}", "SendReqConflictInfo", "RecvConflicitInfo",
     AccountsInPath},
    {ACCOUNT::CONFLICT_ID_CHANGE, POST, "/Account/Relocate?me={0}&other={1}", "SendConflictIDChange",
     "RecvConflicitIDChange", AccountsInPath},
    {ACCOUNT::FB_LOGOUT, GET, "/Account/ExternalLogout", "SendFBLogOut", "RecvFBLogOut"},

    {PLAYER::GET_MY_INFO, GET, "/api/Player", "SendPlayerInfo", "RecvPlayerInfo"},
    {PLAYER::UPDATE_MY_INFO, PATCH, "/api/Player", "SendUpdatePlayerInfo", "RecvUpdatePlayerInfo"},
    {PLAYER::SYNC_MY_INFO, PATCH, "/api/Player", "SendSyncPlayerInfo", "RecvUpdatePlayerInfo"},

    {MUSIC::GET_MY_MUSIC_INFO, GET, "/api/Music", "SendMusicInfo", "RecvMusicInfo", QuotesError},
    {MUSIC::UPDATE_MY_MUSIC_INFO, PATCH, "/api/Music/{0}", "SendUpdateMyMusicInfo", "RecvUpdateMyMusicInfo"},
    {MUSIC::ADD_MY_MUSIC_INFO, POST, "/api/Music", "SendAddMusicInfo", "RecvAddMusicInfo"},
    {MUSIC::PUT_MY_MUSIC_INFO, PUT, "/api/Music", "SendPutMusicInfo", "RecvPutMusicInfo"},
    {MUSIC::SYNC_MY_MUSIC_INFO, PUT, "/api/Music", "SendSyncMusicInfo", "RecvPutMusicInfo"},

    {INGAME::GAME_RESULT, POST, "/api/Ingame/Result/{0}", "SendIngameResult", "RecvIngameResult", AccountsInPath},
    {INGAME::GAME_CONTINUE, POST, "/api/Ingame/ContinuePlay?retry={0}", "SendGameContinue", "RecvGameContinue",
     BlocksTouches},

    {WALLET::GET_MY_WALLET_INFO, GET, "/api/Wallet", "SendReqWalletInfo", "RecvWalletInfo"},
    {WALLET::UPDATE_MY_WALLET_INFO, PATCH, "/api/Wallet", "SendUpdateWalletInfo", "RecvUpdateWalletInfo"},
    {WALLET::SYNC_MY_WALLET_INFO, PATCH, "/api/Wallet", "SendSyncWalletInfo", "RecvSyncWalletInfo"},

    {SHOP::BUY_SPECIAL_MUSIC, POST, "/Shop/speacialmusic?itemId={0}", "SendBuySpecialMusic", "RecvBuySpecialMusic",
     BlocksTouches},
    {SHOP::BUY_WITH_AD_FREE_RUBY, POST, "/Shop/ad?itemId={0}", "SendBuyWithAD_FreeRuby", "RecvBuyWithAD_FreeRuby",
     BlocksTouches},
    {SHOP::BUY_WITH_AD_FREE_AP, POST, "/Shop/ad?itemId={0}", "SendBuyWithAD_FreeAP", "RecvBuyWithAD_FreeAP",
     BlocksTouches},
    {SHOP::BUY_WITH_RUBY_TO_AP, POST, "/Shop/ruby?itemId={0}", "SendBuyWithRubyToAP", "RecvBuyWithRubyToAP",
     BlocksTouches},

    {LEADERBOARD::GET_GLOBAL_RANKING, GET, "/Rank/crown?size={0}", "SendReqGlobalRanking", "RecvGlobalRanking"},
    {LEADERBOARD::GET_MUSIC_RANKING, GET, "/Rank/s_stages/{0}", "SendReqMusicRanking", "RecvMusicRanking"},
    {LEADERBOARD::REQ_UPDATE_RANKING, POST, "/Rank/global", "SendReqUpdateRanking", "RecvUpdateRanking", BriefLog},
    {LEADERBOARD::GET_SIMPLE_MUSIC_RANKING, GET, "/Rank/s_stages", "SendReqSimpleRankingInfo", "RecvSimpleRankingInfo"},
    {LEADERBOARD::GET_MUSIC_RANKING_INGAME, GET, "/Rank/s_stages/{0}", "SendReqInGameMusicRanking",
     "RecvInGameMusicRanking"},

    {FRIEND::REQ_UPDATE_FRIEND_INFO, POST, "/api/Friend/fb", "SendReqUpdateFriendInfo", "RecvUpdateFriendInfo",
     BriefLog},

    {MISSION::GET_MISSION, GET, "/api/Mission/{0}", "SendGetMissionInfo", "RecvMissionInfo", BlocksTouches},
    {MISSION::MISSION_COMPLETE, POST, "/api/Mission/{0}/complete", "SendMissionComplete", "RecvMissionComplete",
     BlocksTouches},
    {MISSION::ROULET_MISSON_COMPLETE, POST, "/api/Mission/daily/{0}/complete", "SendRouletMissionComplete",
     "RecvRouletMissionComplete", BlocksTouches},
    {MISSION::ATTANDENCE_MISSON_COMPLETE, POST, "/api/Mission/daily/{0}/complete", "SendAttandenceMissionComplete",
     "RecvAttandenceMissionComplete", BlocksTouches},

    {REWARD::GET_REWARD, POST, "/api/RewardBox", "SendGetReward", "RecvGetReward", BlocksTouches},
    {REWARD::GET_REWARD_AD, POST, "/api/RewardBox/ad/{0}", "SendGetRewardAD", "RecvGetRewardAD", BlocksTouches},

    {LOG::POST_LOGDATA, POST, "/Trace/synchronized/data", "SendLogData", "RecvLogData", BriefLog},
};

}  // namespace
}  // namespace Packet::Protocol::PacketProtocol

// A view of the constant table, not a copy. The table lives as long as the program, so the span
// and references to its rows stay valid. The order of the rows has no meaning to the lookup.
std::span<const Endpoint> Endpoints() {
    return PacketProtocol::kEndpoints;
}

// Searches from the top and takes the first match, so a code must have one row only: a second row
// for it would never be found here. The result refers into the table and may be kept.
const Endpoint& EndpointOf(PacketCode code) {
    // Compares major and minor together. BUY_WITH_AD_FREE_AP, which is (5, 4), passes over the
    // free-ruby row (5, 3) despite their equal paths. A span is a borrowed range, so the iterator
    // outlives the temporary span it came from and can be compared with the end of another over
    // the same table.
    const auto found = std::ranges::find(Endpoints(), code, &Endpoint::code);
    // Checked before the iterator is used, since the end must not be dereferenced. A code added to
    // the protocol without a row compiles and throws only when it is first looked up.
    if (found == Endpoints().end()) throw std::out_of_range("no endpoint has this packet code");
    return *found;
}

}  // namespace SW
