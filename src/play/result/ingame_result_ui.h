// The screen after a run.
#pragma once

#include "data/commands/ingame_play_data.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class IngameResultUI : public CommonBehaviour {
public:
    void Open(Mode::Guitar::GameModeType gameMode, int speedUpStep, const IngameResultValues& values);
};

// It is placed inactive.
Ref<IngameResultUI> BuildIngameResultUI();

}  // namespace SW
