/*
 * Colours a lane's string, plays its animation once and lets the colour fade back. Reset must come
 * before the first Flash, because it sizes the tween list against which Flash checks the lane.
 */
#include "play/mode/lane_flash.h"

#include "ui/rendering/skeleton_utility.h"

namespace SW::Mode::Guitar {

void LaneFlash::Reset() {
    for (const auto& string : _parts._noteLineSkeleton) {
        SWUtility::SkeletonUtility::SetColor(string, _parts._noteLineDefalutColor);
    }
    _noteLineTween.resize(_parts._noteLineSkeleton.size());
}

void LaneFlash::Flash(int lane) {
    if (lane < 0 || lane >= std::ssize(_noteLineTween)) return;
    const Ref<engine::Skeleton> string = _parts._noteLineSkeleton[lane];
    // The fade of an earlier hit would otherwise pull the new colour back too soon.
    _noteLineTween[lane].Cancel();
    SWUtility::SkeletonUtility::SetColor(string, _parts._noteLineHitColor);
    SWUtility::SkeletonUtility::SetAnimation(string, 0, "play", false);
    _noteLineTween[lane] =
        engine::tween::Tint(string->Owner(), _parts._noteLineDefalutColor, _parts._noteLineHitColorTweenTime)
            .Delay(_parts._noteLineHitColorDelayTime)
            .With(_parts._noteLineHitColorTweenType);
}

}  // namespace SW::Mode::Guitar
