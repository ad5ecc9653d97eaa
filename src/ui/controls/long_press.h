// Watches a control's press. One that lasts is taken away from the control, so that its release makes no click.
#pragma once

#include "engine/ui/control.h"
#include "frame/vocabulary.h"

namespace SW::UI {

class LongPress {
public:
    void Begin(engine::Control& control, engine::Pointer& pointer, float seconds, Action lasted);
    void End() const { _pressRoutine.Stop(); }

private:
    static Routine Watch(Ref<engine::Control> control, Ref<engine::Pointer> pointer, float seconds, Action lasted);

    RoutineHandle _pressRoutine;
};

}  // namespace SW::UI
