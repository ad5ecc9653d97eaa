// How every popup opens and closes: the window grows from nothing while the background dims, also during a pause.
#pragma once

#include "engine/draw/images/image.h"
#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace SWUtility::TweenAnimationUtility {

inline constexpr float kPopUpSeconds = 0.15f;
// What an `alpha` of 0 stands for.
inline constexpr float kDefaultDim = 0.6f;

// Without `uiGroup` both do nothing and never call back; without `bg` nothing dims.
engine::Tween OpenPopUpTween(Ref<Object> uiGroup, Ref<engine::Image> bg, float alpha, Action doneCallback = {},
                             float durationTime = kPopUpSeconds, engine::Ease easeType = engine::Ease::Linear);
engine::Tween ClosePopUpTween(Ref<Object> uiGroup, Ref<engine::Image> bg, float alpha, Action doneCallback = {},
                              float durationTime = kPopUpSeconds, engine::Ease easeType = engine::Ease::Linear);

// An eighth of a turn clockwise, then a rattle.
engine::Tween ClockRotateTween(Ref<Object> rotateObject);

}  // namespace SWUtility::TweenAnimationUtility
