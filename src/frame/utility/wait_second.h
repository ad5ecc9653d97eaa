// The timed wait in tenths of a second, and the routine that waits so and then acts.
#pragma once

#include "frame/vocabulary.h"

namespace WaitSecond {

// Up to 10 s the time is cut to tenths (0.19 waits 0.1); zero or less waits one frame. Seconds() is the exact wait.
[[nodiscard]] engine::Wait Get(float time);

}  // namespace WaitSecond

namespace SWUtility::EnumeratorUtility {

Routine WaitForSecond(Action act, float duration);

}  // namespace SWUtility::EnumeratorUtility
