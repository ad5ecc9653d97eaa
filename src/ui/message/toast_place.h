// Where a toast may stand: low on the screen, clear of all that a player reads or presses.
#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/core/object.h"

namespace SW {

// The object of the popup that the player faces; absent when none is open.
base::Ref<engine::Object> NewestPopup();

// Screen pixels from the bottom left: the texts, buttons, gauges and bars that the player reads or presses now, in the
// newest popup or, with none open, on the whole screen; but for those under `except` and the rows of lists, which
// scroll on under a toast. What is turned counts with all the circle that it may turn through.
std::vector<base::Rect> WhatAToastMustLeaveFree(const engine::Object& except);

// The lowest bottom edge, `clearance` or higher, of a box that spans `band` across and is `height` tall, keeping
// `clearance` from every rectangle of `taken`; `clearance` when no such place is on the screen.
float LowestFreeBottom(std::vector<base::Rect> taken, base::Rect band, float height, float clearance);

}  // namespace SW
