#include "frame/utility/wait_second.h"

#include <cmath>

engine::Wait WaitSecond::Get(float time) {
    constexpr float kMostTenths = 100;
    if (time <= 0) return NextFrame();
    // In single precision: 0.7f is just below 0.7, and as a double it would be cut to six tenths.
    const float tenths = std::trunc(time * 10.0f);
    return Seconds(tenths <= kMostTenths ? tenths * 0.1f : time);
}

Routine SWUtility::EnumeratorUtility::WaitForSecond(Action act, float duration) {
    co_await WaitSecond::Get(duration);
    act();
}
