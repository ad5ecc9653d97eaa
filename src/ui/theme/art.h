// The resource paths of the common art in content/art/common.
#pragma once

#include <string_view>

namespace ui::art {

// In their own colours.
inline constexpr std::string_view kHeart = "common/heart";
// A picture's path, while ui::theme::kGold is a colour; code that opens both namespaces has to
// qualify the name.
inline constexpr std::string_view kGold = "common/gold";
inline constexpr std::string_view kRuby = "common/ruby";
// The heart, star, crown and gift have namesakes in ui::icon. Both are string views, so taking one
// for the other compiles and shows the wrong picture.
inline constexpr std::string_view kStar = "common/star";
inline constexpr std::string_view kCrown = "common/crown";
inline constexpr std::string_view kGift = "common/gift";
inline constexpr std::string_view kGuitar = "common/guitar";
inline constexpr std::string_view kPiano = "common/piano";
inline constexpr std::string_view kNotice = "common/notice";
inline constexpr std::string_view kBackdrop = "common/backdrop";

// White, to be tinted. The fade is clear at its top.
inline constexpr std::string_view kDisc = "common/disc";
inline constexpr std::string_view kRing = "common/ring";
inline constexpr std::string_view kOutline = "common/outline";
// ui::theme::kShadow is the colour of the same name.
inline constexpr std::string_view kShadow = "common/shadow";
inline constexpr std::string_view kButton = "common/button";
inline constexpr std::string_view kGlow = "common/glow";
inline constexpr std::string_view kRays = "common/rays";
inline constexpr std::string_view kSparkle = "common/sparkle";
inline constexpr std::string_view kSpinner = "common/spinner";
inline constexpr std::string_view kFade = "common/fade";

// Followed by a digit, "comma" or "plus".
inline constexpr std::string_view kDigitPrefix = "common/digit_";

}  // namespace ui::art

// Square white glyphs, to be tinted.
namespace ui::icon {

// For building a path from a glyph's name: with "bell" added it equals kBell. The constants below
// spell the prefix out, so a change here has to be repeated in each of them.
inline constexpr std::string_view kPrefix = "common/icon_";

inline constexpr std::string_view kBack = "common/icon_back";
inline constexpr std::string_view kBell = "common/icon_bell";
inline constexpr std::string_view kBolt = "common/icon_bolt";
inline constexpr std::string_view kCheck = "common/icon_check";
inline constexpr std::string_view kClock = "common/icon_clock";
// CloseButton draws this one.
inline constexpr std::string_view kClose = "common/icon_close";
inline constexpr std::string_view kCloud = "common/icon_cloud";
inline constexpr std::string_view kCrown = "common/icon_crown";
inline constexpr std::string_view kEndless = "common/icon_endless";
inline constexpr std::string_view kGift = "common/icon_gift";
inline constexpr std::string_view kHeart = "common/icon_heart";
inline constexpr std::string_view kHome = "common/icon_home";
inline constexpr std::string_view kInfo = "common/icon_info";
inline constexpr std::string_view kLanguage = "common/icon_language";
inline constexpr std::string_view kLock = "common/icon_lock";
inline constexpr std::string_view kMail = "common/icon_mail";
inline constexpr std::string_view kMoon = "common/icon_moon";
inline constexpr std::string_view kMusic = "common/icon_music";
inline constexpr std::string_view kNext = "common/icon_next";
inline constexpr std::string_view kOptions = "common/icon_options";
inline constexpr std::string_view kPause = "common/icon_pause";
inline constexpr std::string_view kPerson = "common/icon_person";
inline constexpr std::string_view kPlay = "common/icon_play";
inline constexpr std::string_view kPlus = "common/icon_plus";
inline constexpr std::string_view kQuestion = "common/icon_question";
inline constexpr std::string_view kRanking = "common/icon_ranking";
inline constexpr std::string_view kRetry = "common/icon_retry";
inline constexpr std::string_view kShare = "common/icon_share";
inline constexpr std::string_view kShop = "common/icon_shop";
inline constexpr std::string_view kSound = "common/icon_sound";
inline constexpr std::string_view kStar = "common/icon_star";
inline constexpr std::string_view kTrophy = "common/icon_trophy";
// RewardButton falls back on this when its options name no icon.
inline constexpr std::string_view kVideo = "common/icon_video";

}  // namespace ui::icon
