/*
 * Reports each movement of a drag along the checked axis, divided once by the scaled _distance and
 * once by _canvasDistance.
 */
#include "ui/scrolling/drag_check.h"

#include "engine/draw/screen/screen.h"

namespace SW {

void DragCheck::OnWake() {
    _distance *= engine::screen::kSize.x / _defaultResolution[Axis()];
}

void DragCheck::CheckEvent(Vec3 checkPos) {
    // The exchange stores the new position and yields the old one, so each call measures from the
    // previous one.
    const float moved = (checkPos - std::exchange(_beginPos, checkPos))[Axis()];
    _rateCallback(moved / _distance);
    _posCallback(moved / _canvasDistance);
}

void DragCheck::OnDragEnd(engine::Pointer& pointer) {
    CheckEvent({pointer.position, 0});
    _dragdoneCallback();
}

}  // namespace SW
