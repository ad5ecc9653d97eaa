// A prize's icon flies from the note that was hit to its counter, and goes back to its pool when it has arrived.
#pragma once

#include "play/mode/play_pools.h"

namespace SW::Mode::Guitar {

void FlyGoldIcon(const IconFlightParts& parts, ImagePool& pool, const Object& note, const Action& arrived);
void FlyBoxIcon(const IconFlightParts& parts, ImagePool& pool, const Object& note, const Action& arrived);

}  // namespace SW::Mode::Guitar
