// The frame counter: frame time, running tweens and loaded packages, on the text of its own object.
#pragma once

#include "engine/text/text.h"
#include "frame/vocabulary.h"

class FPSDisplay : public Component {
public:
    // The one that woke last.
    static Ref<FPSDisplay> Instance() { return Global<Ref<FPSDisplay>>(); }

    void OnWake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Routine SetFPS();

    // Smoothed, in seconds.
    float deltaTime = 0;
    Ref<engine::Text> txt;
};
