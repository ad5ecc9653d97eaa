// The (major, minor) codes of the game server's requests and replies.
#pragma once

#include <cstdint>

namespace SW {

namespace Packet::Protocol::PacketProtocol {

// Values count up from ACCOUNT at 0 to LOG at 10. GetPacketProc keeps only the low 8 bits, so a
// major must stay below 256 to be found there. The numbers are not part of the HTTP request, which
// is built from the endpoint's method and path.
enum class MAJOR : std::uint16_t {
    ACCOUNT,
    PLAYER,
    MUSIC,
    INGAME,
    WALLET,
    SHOP,
    LEADERBOARD,
    FRIEND,
    MISSION,
    REWARD,
    LOG
};

enum class ACCOUNT : std::uint16_t {
    RESISTER_EXTERNAL_TOKEN,
    AUTHENTICATE,
    RESIST,
    CONFLICT_ID_INFO,
    CONFLICT_ID_CHANGE,
    FB_LOGOUT
};
// Minors start anew in each enum, so a minor means nothing without its major: GET_MY_INFO and
// RESISTER_EXTERNAL_TOKEN are both 0.
enum class PLAYER : std::uint16_t { GET_MY_INFO, UPDATE_MY_INFO, SYNC_MY_INFO };
enum class MUSIC : std::uint16_t {
    GET_MY_MUSIC_INFO,
    UPDATE_MY_MUSIC_INFO,
    ADD_MY_MUSIC_INFO,
    PUT_MY_MUSIC_INFO,
    SYNC_MY_MUSIC_INFO
};
enum class INGAME : std::uint16_t { GAME_RESULT, GAME_CONTINUE };
enum class WALLET : std::uint16_t { GET_MY_WALLET_INFO, UPDATE_MY_WALLET_INFO, SYNC_MY_WALLET_INFO };
// The values are explicit and begin at 2, so here 0 and 1 name no request.
enum class SHOP : std::uint16_t {
    BUY_SPECIAL_MUSIC = 2,
    BUY_WITH_AD_FREE_RUBY = 3,
    BUY_WITH_AD_FREE_AP = 4,
    BUY_WITH_RUBY_TO_AP = 5
};
enum class LEADERBOARD : std::uint16_t {
    GET_GLOBAL_RANKING,
    GET_MUSIC_RANKING,
    REQ_UPDATE_RANKING,
    GET_SIMPLE_MUSIC_RANKING,
    GET_MUSIC_RANKING_INGAME
};
enum class FRIEND : std::uint16_t { REQ_UPDATE_FRIEND_INFO };
// The roulette and attendance replies carry values: (int rewardId).
enum class MISSION : std::uint16_t {
    GET_MISSION,
    MISSION_COMPLETE,
    ROULET_MISSON_COMPLETE,
    ATTANDENCE_MISSON_COMPLETE
};
enum class REWARD : std::uint16_t { GET_REWARD, GET_REWARD_AD };
enum class LOG : std::uint16_t { POST_LOGDATA };

// clang-format off
constexpr MAJOR MajorOf(ACCOUNT)     { return MAJOR::ACCOUNT; }
// The enum's type picks the overload at compile time: SHOP::BUY_SPECIAL_MUSIC gives MAJOR::SHOP,
// and so the pair (5, 2). A new minor enum needs its own overload in this namespace, where
// argument-dependent lookup finds it.
constexpr MAJOR MajorOf(PLAYER)      { return MAJOR::PLAYER; }
constexpr MAJOR MajorOf(MUSIC)       { return MAJOR::MUSIC; }
constexpr MAJOR MajorOf(INGAME)      { return MAJOR::INGAME; }
constexpr MAJOR MajorOf(WALLET)      { return MAJOR::WALLET; }
constexpr MAJOR MajorOf(SHOP)        { return MAJOR::SHOP; }
constexpr MAJOR MajorOf(LEADERBOARD) { return MAJOR::LEADERBOARD; }
constexpr MAJOR MajorOf(FRIEND)      { return MAJOR::FRIEND; }
constexpr MAJOR MajorOf(MISSION)     { return MAJOR::MISSION; }
constexpr MAJOR MajorOf(REWARD)      { return MAJOR::REWARD; }
constexpr MAJOR MajorOf(LOG)         { return MAJOR::LOG; }
// clang-format on

}  // namespace Packet::Protocol::PacketProtocol

// Always qualified in game code: the bare INGAME and MISSION are the play-data commands'.
namespace PacketProtocol = Packet::Protocol::PacketProtocol;

}  // namespace SW
