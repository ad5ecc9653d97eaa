/*
 * Runs the game through a driver one frame at a time, noting after each frame what has newly
 * appeared and throwing a Fault when something is wrong. Exceptions arrive through the log
 * listener, which only stores the first; Check throws it once control is back from the driver. The
 * tally, the deeds and the game time outlive each launch, while the driver is replaced.
 */
#include "monkey/watched_game.h"

#include <utility>

#include <fmt/ranges.h>

#include "base/text/enum_names.h"
#include "data/player/data_manager.h"
#include "play/mode/guitar_game_mode.h"
#include "playtest/look.h"

namespace monkey {
namespace {

constexpr std::size_t kDeedsKept = 25;

// Being a set, this holds two popups of one name as a single entry.
std::set<std::string> WhatIsShowing(const playtest::Driver& driver) {
    std::set<std::string> showing{"scene " + driver.Scene(),
                                  fmt::format("level {}", SW::DataManager::PlayerInfo().Level)};
    for (const std::string& popup : playtest::ShownPopups()) showing.insert("popup " + popup);
    if (const auto mode = playtest::PlayMode()) {
        showing.insert(fmt::format("run state {}", base::EnumName(mode->State())));
        showing.insert(fmt::format("run end {}", base::EnumName(mode->EndType())));
        if (mode->PassesDone() > 1) showing.insert("run past its second pass");
    }
    return showing;
}

}  // namespace

void WatchedGame::Launch(playtest::Setup setup) {
    // The time has to be read before the old driver is destroyed.
    if (_driver) setup.clock = _driver->Now();
    _driver.reset();
    _driver.emplace(setup);
    // `_showing` is not cleared, so what showed before the quit and shows again in the first frame
    // is not counted a second time.
    _sceneStart = _seconds;
    Count("launch");
}

void WatchedGame::Step(int frames) {
    for (; frames > 0 && IsRunning(); --frames) {
        const auto before = _driver->Frame();
        _driver->Step();
        // A step that does not advance the driver's frame adds no time.
        if (_driver->Frame() != before) _seconds += 1.0 / platform::HeadlessHost::kFramesPerSecond;
        // The survey comes before the check, so that a Fault tells what was showing in the very
        // frame that failed.
        if (IsRunning()) Survey();
        Check();
    }
    // Even Step(0) gets here, and so reports an exception logged since the last step, such as
    // during a launch.
    Check();
}

void WatchedGame::Hear(base::console::Level level, std::string_view line) {
    if (level == base::console::Level::Error && line.starts_with("Exception") && !_exception) _exception = line;
}

void WatchedGame::Check() const {
    if (_exception) Fail(*_exception);
    const auto& player = SW::DataManager::PlayerInfo();
    if (player.Gold() < 0 || player.Ruby() < 0) {
        Fail(fmt::format("a balance below zero: {} gold, {} rubies", player.Gold(), player.Ruby()));
    }
}

void WatchedGame::Survey() {
    // While there is no current scene, the last one and its start time stand.
    if (const auto scene = SW::SceneBase::Current(); scene && scene != _scene) {
        _scene = scene;
        _sceneStart = _seconds;
    }
    const auto before = std::exchange(_showing, WhatIsShowing(*_driver));
    for (const std::string& what : _showing) {
        // Only what was absent a frame ago counts: a popup open for 100 frames adds 1, and one
        // closed and opened again adds 2.
        if (before.contains(what)) continue;
        Count(what);
        Note("-> " + what);
    }
}

void WatchedGame::Note(std::string deed) {
    _deeds.push_back(fmt::format("{:10.2f} s  {}", _seconds, std::move(deed)));
    if (_deeds.size() > kDeedsKept) _deeds.pop_front();
}

int WatchedGame::TimesOf(const std::string& what) const {
    // A lookup with find adds no entry, so things merely asked about do not turn up in Reached.
    const auto found = _tally.find(what);
    return found == _tally.end() ? 0 : found->second;
}

void WatchedGame::Fail(const std::string& what) const {
    throw Fault(fmt::format("{}\nat {:.2f} s, with {}, after\n{}", what, _seconds, fmt::join(_showing, ", "),
                            fmt::join(_deeds, "\n")));
}

}  // namespace monkey
