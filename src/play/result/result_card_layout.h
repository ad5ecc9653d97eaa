// The card of the result screen: the score, the level gauge, and a last row that the offers take in turn.
#pragma once

#include "play/result/ingame_result_ui.h"
#include "ui/layout/place.h"

namespace SW {

void AddResultCard(IngameResultUI& result, const ui::Place& place);

inline constexpr Vec2 kGainCounterSize{120, 52};
// A hidden "+N" at the pivot of a box of kGainCounterSize that is put at `place`.
Ref<UI::CommonText> GainCounterOn(ui::Node widget, const ui::Place& place, Color color);

}  // namespace SW
