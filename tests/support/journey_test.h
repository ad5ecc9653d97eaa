// A fixture that plays the whole game as playtest does: offline, in English, on an empty data folder, at a fixed time.
// Change `setup` first where needed, then Start() or EnterLobby().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "frame/utility/global_value_utility.h"
#include "playtest/driver.h"
#include "playtest/look.h"
#include "support/error_watch.h"
#include "support/prepared_player.h"
#include "support/temp_folder.h"

namespace support {

class JourneyTest : public testing::Test {
protected:
    static constexpr std::string_view kConfirmBox = "MessageBox::ClickConfirmBtn";

    JourneyTest();

    // A second call quits and starts again on the same data folder, the wall clock going on.
    void Start();
    // StartWithPlayer([](auto& player) { player.Level = 5; })
    void StartWithPlayer(PlayerEdit edit = [](auto&) {});
    // Fingers, keys, the notices, the clock and the host.
    playtest::Driver& Game() { return *_driver; }

    void Step(int frames = 1) { _driver->Step(frames); }
    void StepSeconds(float seconds);

    // These wait up to that much game time, then end the test with an account of what is on the screen.
    void StepUntil(const std::function<bool()>& condition, float limitSeconds = kPatience);
    void StepUntilScene(std::string_view name, float limitSeconds = kPatience);
    void StepUntilButton(std::string_view name);
    // Until it is the newest.
    void StepUntilPopup(std::string_view name);
    // Waits until a button with that handler, "Class::Method", can be reached, and taps it.
    void Click(std::string_view name, int index = 0, float limitSeconds = kPatience);
    // Waits for the message box, which must hold the text if one is given, and confirms it.
    void Confirm(std::string_view text = {});

    // Each returns when the lobby has come to rest.
    void EnterLobby(PlayerEdit edit = [](auto&) {});
    void AwaitLobby();
    void OpenPage(SW::BottomMenuType page);
    // Of the music page.
    void OpenTab(SW::TabMenuType tab);

    static std::vector<std::string> Texts();
    static std::vector<std::string> Buttons();
    static std::vector<std::string> Popups() { return playtest::ShownPopups(); }
    // Whether any shown text holds this.
    static bool Shows(std::string_view part);
    // How many buttons with that handler can be reached.
    static int Count(std::string_view button);
    static bool Offers(std::string_view button) { return Count(button) > 0; }
    // The first that is active.
    template <class T>
    static Ref<T> Find() {
        return engine::SceneRoot().GetInChildren<T>();
    }

    // The live record, which is what gets saved.
    static SW::GameData::PlayerInfoData& Saved() { return SW::DataManager::PlayerInfo(); }
    std::string Log() const;
    // The analytics events, oldest first, each as "ad_rewarded ad_type=Continue".
    std::vector<std::string> Events() const;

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
