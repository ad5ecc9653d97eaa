// The entries that no chart holds, drawn at random: the tiles of bonus time and the boxes of an endless pass.
#pragma once

#include <vector>

#include "play/run/chart_plan.h"

namespace SW::Mode::Guitar {

// Rows of one to three silent tiles, an eighth note apart from tick 0.
std::vector<GuitarNoteInfo> BuildBonusTiles(int count);

// One box early in the pass, and perhaps one after each of the first three step points.
std::vector<GuitarNoteInfo> BuildBonusBox(const ChartPlan& plan);

// A lane that the chart leaves free at that tick, or None.
SWUtility::NoteLine GetBonusBoxLine(const ChartPlan& plan, int startTick);

}  // namespace SW::Mode::Guitar
