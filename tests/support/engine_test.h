// A fixture with a running engine and no game: headless, offline, in English, on an empty data folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/host/headless_host.h"
#include "support/error_watch.h"
#include "support/temp_folder.h"

namespace support {

class EngineTest : public testing::Test {
protected:
    EngineTest();

    // Each frame lasts 1/60 s.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // False when the condition still fails after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limitSeconds = 10);

    // Seen by the next frame. Positions are as in engine::Touch: screen pixels with y UP.
    void FingerDown(base::Vec2 position, int finger = 0);
    void FingerMove(base::Vec2 position, int finger = 0);
    void FingerUp(int finger = 0);
    void TurnWheel(base::Vec2 position, float notches);
    // These step as well.
    void Tap(base::Vec2 position);
    void PressBack();
    void Background();
    void Foreground();

    // Quits, and starts a new World on the same data folder, with `options` as they are now.
    void Restart();
    // The exceptions that the engine caught so far. Any left untaken fail the test.
    std::vector<std::string> TakeErrors() { return _errors.Take(); }
    engine::Engine& Engine() { return *_engine; }

    TempFolder dataFolder;
    platform::GameOptions options;
    platform::HeadlessHost host{platform::NetworkMode::Off};

private:
    ErrorWatch _errors;
    std::unique_ptr<engine::Engine> _engine;
};

}  // namespace support
