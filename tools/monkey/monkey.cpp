#include "monkey/monkey.h"

#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "play/mode/guitar_game_mode.h"
#include "playtest/tile_player.h"

namespace monkey {
namespace {

// After this long in one scene the monkey does nothing but look for the way out, and it must find one in time.
constexpr double kLongestStay = 240;
constexpr double kLongestSearch = 600;

// Korean has a consent screen of its own; Dutch is not offered.
constexpr std::array kLocales{"en_US", "ko_KR", "de_DE", "ar_EG", "th_TH", "ja_JP", "zh_TW", "ru_RU", "nl_NL"};

bool TilesAreFalling() {
    const auto mode = playtest::PlayMode();
    return mode && mode->IsPlaying();
}

// Or about to: nothing covers the field.
bool IsInARun() {
    return playtest::PlayMode() && playtest::ShownPopups().empty();
}

}  // namespace

Monkey::Monkey(playtest::Setup setup) : _setup(std::move(setup)) {
    _random.Seed(_setup.seed);
}

void Monkey::Run(double seconds) {
    for (const double end = _game.Seconds() + seconds; _game.Seconds() < end;) TakeTurn();
}

void Monkey::TakeTurn() {
    if (Chance(0.02f)) _isKeen = Chance(0.6f);
    if (!_game.IsRunning()) {
        Launch();
    } else if (IsInARun() && Chance(_isKeen ? 0.9f : 0.5f)) {
        PlayWell();
    } else if (_game.SecondsInScene() > kLongestStay && !TilesAreFalling()) {
        ProveSceneCanBeLeft();
    } else {
        PlayPrank();
    }
}

void Monkey::Launch() {
    playtest::Setup setup = _setup;
    setup.seed = _random.Range(0, std::numeric_limits<int>::max());
    setup.locale = platform::Locale::Parse(_random.Pick(kLocales));
    setup.options.network = Chance(0.8f) ? platform::NetworkMode::On : platform::NetworkMode::Off;
    setup.options.settings.push_back(fmt::format("proAudio={}", Chance(0.5f)));
    _game.Note(fmt::format("launch in {}, {}", setup.locale.Code(), setup.options.settings.back()));
    _game.Launch(std::move(setup));
}

void Monkey::PlayWell() {
    playtest::TilePlayer player(Driver());
    player.usesKeys = Chance(0.3f);
    const int seconds = _random.Range(1, _isKeen ? 150 : 15);
    _game.Note(fmt::format("play well for {} s", seconds));
    // The clock also stands still between the passes of a run, so it waits a little for the tiles to come back.
    for (int frame = 0, idle = 0; frame < seconds * kSecond && idle < kSecond / 2 && _game.IsRunning(); ++frame) {
        idle = TilesAreFalling() ? 0 : idle + 1;
        player.Move();
        _game.Step();
    }
    player.LiftAll();
    _game.Step();
    if (TilesAreFalling() && Chance(0.3f)) TapAnywhere();
}

// With the network and the advertisements as they happen to be, and with no help from the background or the clock.
void Monkey::ProveSceneCanBeLeft() {
    _game.Count("search for the way out of " + Driver().Scene());
    const double limit = _game.SecondsInScene() + kLongestSearch;
    while (_game.IsRunning() && _game.SecondsInScene() > kLongestStay) {
        if (_game.SecondsInScene() > limit) _game.Fail("a screen that cannot be left");
        if (Chance(0.3f)) {
            Back();
        } else {
            PressButton();
        }
        _game.Step(kSecond / 2);
    }
}

}  // namespace monkey
