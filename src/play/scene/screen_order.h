// Where the in-game scene's screens stand, from back to front. All are over the play field and under the popups.
#pragma once

#include "ui/theme/theme.h"

namespace SW::screen_order {

constexpr engine::Sorted AboveBars(int steps) {
    return {ui::theme::kBarOrder.sortingLayer, ui::theme::kBarOrder.sortingOrder + 100 * steps};
}

inline constexpr engine::Sorted kRunControls = AboveBars(1);
inline constexpr engine::Sorted kSongPanel = AboveBars(2);
inline constexpr engine::Sorted kPause = AboveBars(3);
inline constexpr engine::Sorted kContinue = AboveBars(4);
inline constexpr engine::Sorted kResult = AboveBars(5);

}  // namespace SW::screen_order
