// What the moments of reward are staged with: the dusk, a halo, confetti and a counting amount.
#pragma once

#include "ui/numbers/text_count_animation.h"
#include "ui/widgets/frames.h"

namespace ui {

// The dusk takes the place of the dim, and hides what is written behind it.
void FurnishStage(SW::Popup& popup);

// A popup without a window, on the dusk.
template <class T>
PopupParts<T> StageFrame() {
    const PopupParts<T> parts = PopupFrame<T>({.window = false});
    FurnishStage(*parts.popup);
    return parts;
}
TextRef StageTitle(Node stage, const Caption& caption);
Ref<Object> StageCloseButton(Node stage, Action action);

// A glow under turning rays. It adds light, so it wants a dark background.
Ref<Object> Halo(float size, Color color = theme::kGold);
// Bursts from its middle each time that it is shown.
Ref<Object> Confetti();
// White, with a plus sign, and blank until it counts.
Ref<SW::TextCountAnimation> RewardCount(float textSize);

}  // namespace ui
