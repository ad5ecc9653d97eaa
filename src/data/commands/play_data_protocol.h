// The (major, minor) codes under which the play-data commands report.
#pragma once

#include <cstdint>

namespace SW {

namespace PlayData::Protocol {

enum class MAJOR : std::uint16_t { LOBBY = 0, INGAME = 1, MISSION = 3 };

enum class LOBBY : std::uint16_t {
    CHANGE_NETWORK_STATE = 0,  // The only code that reports a refusal: the network is not reachable.
    UPDATE_MUSIC_LIKE = 1,
    SECRETBOX_ADS_PLAY = 2,
    UNLOCK_SPECIAL_MUSIC = 3,
    HIGHLIGHT_AD_PLAY = 4,
    AD_FREE_RUBY = 5,
    PLAY_GAME_USE_AP = 6,
    CHARGE_AP = 7,
    CHANGE_DATA_SYNC_OPTION = 9,
    CHANGE_OFFLINE_DATA = 10,  // Values: (bool bChange)
    CHANGE_LANGUAGE = 12,
};

enum class INGAME : std::uint16_t {
    GAME_START = 0,
    GAME_END = 1,
    GAME_RESULT = 2,  // Values: (const IngameResultValues&)
    BONUSBOX_OPEN = 3,
    GAME_CONTINUE_USE_GOODS = 4,
};

enum class MISSION : std::uint16_t {
    GET_MISSION = 0,
    MISSION_COMPLETE = 1,
    ROULET_MISSON_COMPLETE = 2,      // Values: (int rewardId)
    ATTANDENCE_MISSON_COMPLETE = 3,  // Values: (int rewardId)
};

constexpr MAJOR MajorOf(LOBBY) {
    return MAJOR::LOBBY;
}
constexpr MAJOR MajorOf(INGAME) {
    return MAJOR::INGAME;
}
constexpr MAJOR MajorOf(MISSION) {
    return MAJOR::MISSION;
}

}  // namespace PlayData::Protocol

using PlayData::Protocol::INGAME;
using PlayData::Protocol::LOBBY;
using PlayData::Protocol::MISSION;

}  // namespace SW
