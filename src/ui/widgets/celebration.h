// What the moments of reward are staged with: a darkened screen, a halo, confetti and a counting amount.
#pragma once

#include "ui/numbers/text_count_animation.h"
#include "ui/widgets/frames.h"

namespace ui {

// A popup without a window, over a dim deep enough to hide what is written behind it.
template <class T>
PopupParts<T> StageFrame() {
    const PopupParts<T> parts = PopupFrame<T>({.window = false});
    parts.popup->_bgAlphaMaxValue = 0.94f;
    return parts;
}
TextRef StageTitle(Node stage, const Caption& caption);
Ref<Object> StageCloseButton(Node stage, Action action);

// A glow under turning rays.
Ref<Object> Halo(float size, Color color = theme::kGold);
// Bursts from its middle each time that it is shown.
Ref<Object> Confetti();
// White, with a plus sign, and blank until it counts.
Ref<SW::TextCountAnimation> RewardCount(float textSize);

}  // namespace ui
