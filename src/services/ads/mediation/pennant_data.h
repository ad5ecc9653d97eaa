// The names that the mediation layer offers its users. The key and the identifiers are in platform::Settings.
#pragma once

#include <string_view>

namespace TidyKit::Pennant {

// Each form has its own show call and availability query in PennantBase.
enum class AdType { Banner, Interstitial, Rewarded };
// None comes first, so it has the value 0 and is what a value-initialised AdNetwork{} holds.
enum class AdNetwork {
    None,
    Network1,
    Network2,
    Network3,
    Network4,
    Network5,
    Network6,
    Network7,
    Network8,
    Network9,
    Network10
};

// Placements.
namespace PennantData {
// These are views, while the show calls take a std::string, so a caller converts explicitly:
// ShowBannerAd(std::string(PennantData::GAMEPLAY_BANNER)).
inline constexpr std::string_view GAMEPLAY_BANNER = "gameplay_banner";
inline constexpr std::string_view PAUSE_RESTART_INTERSTITIAL = "pause_restart_ad";
inline constexpr std::string_view PAUSE_MAIN_MENU_INTERSTITIAL = "pause_main_menu_ad";
// The four game-over names pair where the player goes next with how the game ended: a new game
// after a loss is "gameover_new_game_fail_ad".
inline constexpr std::string_view GAMEOVER_NEW_GAME_FAIL_INTERSTITIAL = "gameover_new_game_fail_ad";
inline constexpr std::string_view GAMEOVER_MAIN_MENU_FAIL_INTERSTITIAL = "gameover_main_menu_fail_ad";
inline constexpr std::string_view GAMEOVER_NEW_GAME_SUCCESS_INTERSTITIAL = "gameover_new_game_success_ad";
inline constexpr std::string_view GAMEOVER_MAIN_MENU_SUCCESS_INTERSTITIAL = "gameover_main_menu_success_ad";
inline constexpr std::string_view MID_GAME_INTERSTITIAL = "mid_game_ad";
inline constexpr std::string_view REVIVE_AD = "revive_ad";
inline constexpr std::string_view THEME_AD = "theme_ad";
inline constexpr std::string_view AUTOFILL_AD = "autofill_ad";
inline constexpr std::string_view HINT_AD = "hint_ad";
}  // namespace PennantData

}  // namespace TidyKit::Pennant
