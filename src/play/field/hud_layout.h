// The HUD of a run: score, stars or crowns, prize counters, floating points and the ready count.
#pragma once

#include "play/mode/play_field_parts.h"

namespace SW::Mode::Guitar {

// Fills the references of the HUD and of the icons that fly to it.
void BuildHud(Ref<Object> canvas, PlayFieldParts& parts);

}  // namespace SW::Mode::Guitar
