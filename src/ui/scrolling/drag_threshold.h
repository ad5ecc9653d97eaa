// Sets how far a finger moves before it drags, from a physical length.
#pragma once

#include "engine/draw/screen/screen.h"
#include "engine/ui/pointer_router.h"
#include "frame/vocabulary.h"

class DragThreshold : public Component {
public:
    static constexpr float inchToCm = 2.54f;

    float dragThresholdCM = 0.5f;

    void OnWake() override {
        Global<engine::PointerRouter>().dragThreshold =
            static_cast<int>(dragThresholdCM * engine::screen::kDpi / inchToCm);
    }
};
