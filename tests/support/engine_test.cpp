/*
 * Runs a bare engine on a headless host, where time passes only when a test steps it. Input is
 * posted to the host as events and waits there until the next step.
 */
#include "support/engine_test.h"

#include <cmath>

namespace support {

using EventKind = platform::HostEvent::Kind;

EngineTest::EngineTest() {
    options.dataFolder = dataFolder.Path();
    Restart();
}

void EngineTest::Restart() {
    // The old engine must be gone before the new one opens the same data folder.
    _engine.reset();
    _engine = std::make_unique<engine::Engine>(host, options);
    // The error list belongs to a World, so each new engine needs the watch attached again.
    _errors.Attach();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine->Step();
}

void EngineTest::StepSeconds(float seconds) {
    // Rounded, so that a quotient just short of 6 still gives 6 frames.
    Step(static_cast<int>(std::lround(seconds / host.frameSeconds)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float limitSeconds) {
    for (long left = std::lround(limitSeconds / host.frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void EngineTest::FingerDown(base::Vec2 position, int finger) {
    // Tests count y upwards and host events count it downwards, hence the flip.
    host.Post({EventKind::FingerDown, finger, platform::FlipY(position)});
}

void EngineTest::FingerMove(base::Vec2 position, int finger) {
    host.Post({EventKind::FingerMove, finger, platform::FlipY(position)});
}

void EngineTest::FingerUp(int finger) {
    host.Post({EventKind::FingerUp, finger});
}

void EngineTest::TurnWheel(base::Vec2 position, float notches) {
    host.Post({.kind = EventKind::Wheel, .position = platform::FlipY(position), .scroll = {0, notches}});
}

void EngineTest::Tap(base::Vec2 position) {
    FingerDown(position);
    // Without this step, press and release would reach the engine in the same frame.
    Step();
    FingerUp();
    Step();
}

void EngineTest::PressBack() {
    host.Post({EventKind::Back});
    Step();
}

void EngineTest::Background() {
    host.Post({EventKind::Background});
    Step();
}

void EngineTest::Foreground() {
    host.Post({EventKind::Foreground});
    Step();
}

}  // namespace support
