// A fixture that plays the whole game as playtest does: offline, in English, on an empty data folder, at a fixed time.
// Change `setup` first where needed, then Start().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/look.h"
#include "support/error_watch.h"
#include "support/prepared_player.h"
#include "support/temp_folder.h"

namespace support {

class JourneyTest : public testing::Test {
protected:
    JourneyTest();

    // A second call quits and starts again on the same data folder, the wall clock going on.
    void Start();
    // StartWithPlayer([](auto& player) { player.Level = 5; player.MusicInfo.SetMusicInfo(1, 3, 0, 200, false, false);
    // })
    void StartWithPlayer(PlayerEdit edit = [](auto&) {});
    // Fingers, keys, the notices, the clock and the host.
    playtest::Driver& Game() { return *_driver; }

    void Step(int frames = 1) { _driver->Step(frames); }
    void StepSeconds(float seconds);

    // These wait up to that much game time, then end the test with an account of what is on the screen.
    void StepUntil(const std::function<bool()>& condition, float limitSeconds = kPatience);
    void StepUntilScene(std::string_view name, float limitSeconds = kPatience);
    // Waits until a button with that handler, "Class::Method", can be reached, and taps it.
    void Click(std::string_view name, int index = 0, float limitSeconds = kPatience);

    static std::vector<std::string> Texts();
    static std::vector<std::string> Buttons();
    static std::vector<std::string> Popups() { return playtest::ShownPopups(); }
    // Whether any shown text holds this.
    static bool Shows(std::string_view part);

    // The exceptions that the engine caught so far. Any left untaken fail the test.
    std::vector<std::string> TakeErrors() { return _errors.Take(); }

    static constexpr float kPatience = 20;
    TempFolder dataFolder;
    playtest::Setup setup;
    // Runs at every start, before the first scene: for replacing resources, scenes or services.
    std::function<void()> prepare;

private:
    void WaitFor(std::string_view what, const std::function<bool()>& condition, float limitSeconds);

    ErrorWatch _errors;
    PlayerEdit _playerToPrepare;
    std::unique_ptr<playtest::Driver> _driver;
};

}  // namespace support
