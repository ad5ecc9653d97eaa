// The program's named constants.
#pragma once

#include <string>
#include <string_view>

namespace SWUtility::ConstantUtility {

// The gap that a popup leaves above the highest sorting order of its scene.
inline constexpr int LayerOrderDistance = 100;
inline constexpr int DEFAULT_CALIBRATION = 15;
inline constexpr int DEFAULT_CALIBRATION_MIN = 0;
inline constexpr int DEFAULT_CALIBRATION_MAX = 25;
inline constexpr float BLUETOOTH_CALIBRATION = 0.43f;
inline constexpr int DEFAULT_CHARACTER_INDEX = 1;
inline constexpr int BREAK_LOSE_COUNT = 3;
inline constexpr float INGAME_PAUSE_CHECK_TIME = 2;
inline constexpr bool INGAME_MY_SCORE_PACKET_UPDATE = false;
inline constexpr std::string_view NETWORK_CAST_ERROR = "Null";
inline constexpr int MAX_HOME_USER_LEVEL = 3;
// Seconds before the close button of an advertisement offer shows.
inline constexpr float CloseBtnDelayForAdFree = 0;

std::string PoliciesURL();
// Both are 0 until the tables are loaded in full.
int GoldMax();
int MedalMax();

}  // namespace SWUtility::ConstantUtility
