/*
 * Shows a switch's state through two animations, "on" and "off", that each run once. Show skips to
 * the end of one, while Throw lets it play and reports IsMoving for that long.
 */
#include "lobby/options/animated_switch.h"

#include "engine/tween/tween.h"
#include "ui/rendering/skeleton_utility.h"
#include "ui/widgets/pictures.h"

namespace SW {

float AnimatedSwitch::Animate(bool on) {
    const char* const name = on ? "on" : "off";
    SWUtility::SkeletonUtility::SetAnimation(_skeleton, 0, name, /*loop=*/false);
    return SWUtility::SkeletonUtility::GetAnimationTime(_skeleton, name);
}

void AnimatedSwitch::Show(bool on) {
    // Starting the animation and then setting its time to its full length lands on the final pose.
    _skeleton->SetTime(Animate(on));
}

void AnimatedSwitch::Throw(bool on) {
    _isMoving = true;
    // The timer lasts exactly as long as the animation just started, whose length Animate returns.
    engine::tween::After(Animate(on), Tie(this, [this] { _isMoving = false; }));
}

Ref<AnimatedSwitch> BuildAnimatedSwitch() {
    const Ref<engine::Skeleton> skeleton = ui::Figure("options/switch", {104, 58});
    auto& toggle = skeleton->Owner().Add<AnimatedSwitch>();
    toggle._skeleton = skeleton;
    return toggle;
}

}  // namespace SW
