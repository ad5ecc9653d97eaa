// Makes a widget slide in and out, for a layout.
#pragma once

#include "ui/layout/place.h"
#include "ui/movers/appear_disappear_move_object.h"

namespace ui {

// The widget starts hidden, `hiddenOffset` from its place. It must not be the direct child of a row or column.
inline Ref<SW::AppearDisappearMoveObject> SlidingIn(Node widget, Vec2 hiddenOffset, float seconds = 0.25f) {
    auto& mover = widget->Add<SW::AppearDisappearMoveObject>();
    mover._disAppearPosition = {hiddenOffset.x, hiddenOffset.y, 0};
    mover._tweenType = engine::Ease::OutCubic;
    mover._defaultMoveTime = seconds;
    mover._startDisAppear = true;
    return mover;
}

}  // namespace ui
