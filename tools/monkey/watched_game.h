// The game under the monkey: checked after every frame, started again after a quit, with a tally of all it showed.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "base/console.h"
#include "frame/scenes/scene_base.h"
#include "playtest/driver.h"

namespace monkey {

// What went wrong, where, and the last things done.
struct Fault : std::runtime_error {
    using runtime_error::runtime_error;
};

// How often each thing came about: "scene Lobby", "popup LevelInfoPop", "press MyAP::OnClickPlus", "run GameClear"...
using Tally = std::map<std::string, int>;

class WatchedGame {
public:
    // The data folder is kept from launch to launch, and the wall clock goes on.
    void Launch(playtest::Setup setup);
    bool IsRunning() const { return _driver && !_driver->HasQuit(); }
    playtest::Driver& Driver() { return *_driver; }

    // Throws Fault for an exception in the log or a balance below zero. Stops early when the game quits.
    void Step(int frames = 1);
    [[noreturn]] void Fail(const std::string& what) const;
    // For the account of a fault.
    void Note(std::string deed);
    void Count(const std::string& what) { ++_tally[what]; }
    int TimesOf(const std::string& what) const;

    // Game time over all launches, and in the present load of the scene. The background does not count.
    double Seconds() const { return _seconds; }
    double SecondsInScene() const { return _seconds - _sceneStart; }
    const Tally& Reached() const { return _tally; }

private:
    void Hear(base::console::Level level, std::string_view line);
    void Check() const;
    void Survey();

    std::optional<std::string> _exception;
    std::deque<std::string> _deeds;
    Tally _tally;
    std::set<std::string> _showing;
    double _seconds = 0;
    double _sceneStart = 0;
    base::Ref<SW::SceneBase> _scene;
    base::console::Listener _listener{[this](auto level, auto line) { Hear(level, line); }};
    std::optional<playtest::Driver> _driver;
};

}  // namespace monkey
