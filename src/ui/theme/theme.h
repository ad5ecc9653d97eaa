// The game's one look: colours, text styles, radii, gaps and what is drawn over what. Lengths are screen pixels.
#pragma once

#include "base/maths.h"
#include "engine/draw/canvas/sorting.h"
#include "engine/text/text_style.h"

namespace ui::theme {

using base::Color;
using base::kClear;
using base::kWhite;

inline constexpr Color kInk = Color::Hex(0x221C35);
inline constexpr Color kCream = Color::Hex(0xFFF7EA);
inline constexpr Color kPlum = Color::Hex(0x5B3F8C);
inline constexpr Color kTeal = Color::Hex(0x22B3A2);   // The main action, and progress.
inline constexpr Color kAmber = Color::Hex(0xE29645);  // Offers and rewards.
inline constexpr Color kCoral = Color::Hex(0xF2665E);
inline constexpr Color kGold = Color::Hex(0xF6C244);

// On cream and white.
inline constexpr Color kSand = Color::Hex(0xEFE2CB);      // Tracks, rules and quiet buttons.
inline constexpr Color kLinen = Color::Hex(0xF5EBDA);     // Wells, and what is locked.
inline constexpr Color kMuted = Color::Hex(0x83756B);     // Secondary text.
inline constexpr Color kEmpty = Color::Hex(0xDDD3C8);     // A star not yet earned.
inline constexpr Color kDisabled = Color::Hex(0xBDB4B0);  // A button that cannot be used.

// On ink and dusk.
inline constexpr Color kNight = Color::Hex(0x382F55);     // Wells.
inline constexpr Color kViolet = Color::Hex(0x7C62B3);    // Secondary actions.
inline constexpr Color kLavender = Color::Hex(0xB9AEDB);  // Secondary text and idle icons.
inline constexpr Color kGlass = kWhite.WithAlpha(0.18f);

inline constexpr Color kDim = Color::Hex(0x150F26);
inline constexpr Color kShadow = Color::Hex(0x2A1A3C, 0.2f);

// A variation reads as `kBody.In(kWhite).Left()`.
struct TextLook {
    float size;
    Color color;
    engine::TextAlign align = engine::TextAlign::Center;
    bool shadow = false;

    constexpr TextLook In(Color other) const { return {size, other, align, shadow}; }
    constexpr TextLook Sized(float other) const { return {other, color, align, shadow}; }
    constexpr TextLook Left() const { return {size, color, engine::TextAlign::Left, shadow}; }
    constexpr TextLook Right() const { return {size, color, engine::TextAlign::Right, shadow}; }
    // White over a soft shadow, to stand on a picture.
    constexpr TextLook OnDark() const { return {size, kWhite, align, true}; }
};

inline constexpr TextLook kScore{120, kInk};
inline constexpr TextLook kDisplay{60, kInk};
inline constexpr TextLook kTitle{42, kInk};
inline constexpr TextLook kHeading{33, kInk};
inline constexpr TextLook kBody{29, kInk};
inline constexpr TextLook kSection{28, kPlum, engine::TextAlign::Left};
inline constexpr TextLook kDetail{24, kMuted};
inline constexpr TextLook kSmall{21, kMuted};

inline constexpr float kSmallGap = 10;
inline constexpr float kGap = 20;
inline constexpr float kLargeGap = 32;
// From the screen's edge.
inline constexpr float kMargin = 24;

inline constexpr float kSmallRadius = 18;
inline constexpr float kRadius = 26;
inline constexpr float kPanelRadius = 40;
// As round as the shape allows.
inline constexpr float kPill = 10'000;

inline constexpr float kButtonHeight = 96;
inline constexpr float kSmallButtonHeight = 72;
inline constexpr float kTopBarHeight = 104;
inline constexpr float kBottomBarHeight = 120;

inline constexpr float kFadeSeconds = 0.3f;

// Where a canvas stands, from back to front. The world's sprites are in the default layer, from order 0.
inline constexpr engine::Sorted kBackdropOrder{engine::sorting_layer::kBackground, 0};
inline constexpr engine::Sorted kScreenOrder{engine::sorting_layer::kDefault, 1000};
inline constexpr engine::Sorted kBarOrder{engine::sorting_layer::kDefault, 2000};
// Each popup is lifted from here above those before it.
inline constexpr engine::Sorted kPopupOrder{engine::sorting_layer::kForward, 10};
inline constexpr engine::Sorted kPromotionOrder{engine::sorting_layer::kOverlay, 50};
inline constexpr engine::Sorted kFadeOrder{engine::sorting_layer::kOverlay, 100};
inline constexpr engine::Sorted kLoadingBlockOrder{engine::sorting_layer::kOverlay, 200};
inline constexpr engine::Sorted kMessageBoxOrder{engine::sorting_layer::kOverlay, 300};
inline constexpr engine::Sorted kToastOrder{engine::sorting_layer::kOverlay, 400};
inline constexpr engine::Sorted kAdvertisementOrder{engine::sorting_layer::kOverlay, 500};

}  // namespace ui::theme
