/*
 * Picks one prank by weight, carries it out through the driver and then lets a random number of
 * frames pass. Pranks that press something go through PickButton, which weighs the shown buttons
 * by the tally in `_game`, so earlier presses steer later ones. Some pranks call others, as when
 * LeaveAndReturn jumps the clock in the background. Every choice is drawn from `_random`, so
 * adding, removing or reordering a draw changes the whole run that a seed gives.
 */
#include <array>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "base/text/enum_names.h"
#include "data/player/data_manager.h"
#include "engine/core/service.h"
#include "engine/draw/screen/screen.h"
#include "monkey/monkey.h"
#include "sdk/ads/local_advertisements.h"

namespace monkey {
namespace {

// Apart from the fingers that play tiles.
constexpr int kFinger = -2;
constexpr int kOtherFinger = -3;

constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;
constexpr float kDay = 24 * kHour;

// The "::" asks for the whole method name, while the other two endings match whatever stands
// before them.
bool LeadsToASong(std::string_view handler) {
    return handler.ends_with("::OnClickPlay") || handler.ends_with("ModeStart") || handler.ends_with("NextStage");
}

// One of `items`, which must not be empty.
const auto& PickByWeight(base::Random& random, const auto& items, const auto& weightOf) {
    // The weights are relative and need no fixed sum. With weights 45, 4 and 4, a draw of 47
    // leaves 2 after the first item and -2 after the second, so the second is returned. `weightOf`
    // runs twice for each item and must answer the same both times.
    float total = 0;
    for (const auto& item : items) total += weightOf(item);
    float left = random.Range(0.0f, total);
    for (const auto& item : items) {
        left -= weightOf(item);
        if (left <= 0) return item;
    }
    // Rounding can leave a sliver above zero after the last item.
    return items.back();
}

}  // namespace

// The weights add up to 92.15, so PressButton comes up in about 49% of turns and Windfall about
// once in 1,800. A new prank needs only a row here, but it makes all the others a little rarer.
void Monkey::PlayPrank() {
    struct Prank {
        void (Monkey::*play)();
        float weight;
    };
    static constexpr auto kPranks = std::to_array<Prank>({
        {&Monkey::PressButton, 45},
        {&Monkey::PressTwoButtons, 4},
        {&Monkey::Hammer, 4},
        {&Monkey::TapAnywhere, 6},
        {&Monkey::Drag, 8},
        {&Monkey::StrikeKey, 2},
        {&Monkey::Back, 3},
        {&Monkey::Wait, 12},
        {&Monkey::Stutter, 1},
        {&Monkey::LeaveAndReturn, 2},
        {&Monkey::SwitchNetwork, 1.5f},
        {&Monkey::SwitchAds, 1.5f},
        {&Monkey::JumpClock, 1.5f},
        {&Monkey::Windfall, 0.05f},
        {&Monkey::Draw, 0.5f},
        {&Monkey::Quit, 0.1f},
    });
    (this->*PickByWeight(_random, kPranks, [](const Prank& prank) { return prank.weight; }).play)();
    // Faults hide in the frames just after a change, so the next prank often follows at once.
    _game.Step(Chance(0.4f) ? _random.Range(0, 4) : _random.Range(4, kSecond));
}

std::optional<base::Vec2> Monkey::PickButton() {
    const auto buttons = playtest::ShownButtons();
    if (buttons.empty()) return std::nullopt;
    // The result refers into `buttons`, so that list has to outlive it; the caller gets only the
    // centre, by value.
    const auto& button = PickByWeight(_random, buttons, [this](const playtest::ShownButton& candidate) {
        // A keen monkey gives these a fixed 2, however often they were pressed, which is twice the
        // most that another button can weigh.
        if (_isKeen && LeadsToASong(candidate.name)) return 2.0f;
        // A button never pressed weighs 1, one pressed 3 times 0.5 and one pressed 99 times 0.1,
        // so worn buttons grow rare but never drop out. Buttons that share a name share a count.
        return 1 / std::sqrt(1.0f + _game.TimesOf("press " + candidate.name));
    });
    _game.Count("press " + button.name);
    _game.Note("press " + button.name);
    return button.rect.Center();
}

base::Vec2 Monkey::PickPoint() {
    const float x = _random.Range(0.0f, float{platform::kScreenWidth});
    return {x, _random.Range(0.0f, float{platform::kScreenHeight})};
}

void Monkey::Tap(base::Vec2 position) {
    Driver().Down(kFinger, position);
    // With 0 frames the finger goes down and up before the game takes another step.
    _game.Step(_random.Range(0, 3));
    Driver().Up(kFinger);
    _game.Step();
}

void Monkey::PressButton() {
    if (const auto button = PickButton()) Tap(*button);
}

// The first is held while the second is pressed, or while the back key is.
void Monkey::PressTwoButtons() {
    const auto held = PickButton();
    if (!held) return;
    _game.Note("and hold it");
    // PressButton taps with kFinger, so this finger stays down throughout.
    Driver().Down(kOtherFinger, *held);
    _game.Step(_random.Range(0, 3));
    // The steps may have ended the game, and then there is no second button to look for.
    if (!_game.IsRunning()) return;
    if (Chance(0.7f)) {
        PressButton();
    } else {
        Back();
    }
    _game.Step(Chance(0.5f) ? 0 : _random.Range(0, kSecond));
    Driver().Up(kOtherFinger);
    _game.Note("let go");
}

void Monkey::Hammer() {
    const auto button = PickButton();
    if (!button) return;
    _game.Note("again and again");
    // The taps all land where the button was at first, even if it has since moved or been covered.
    // The tally counts them as one press, because PickButton does the counting, not Tap.
    for (int taps = _random.Range(2, 12); taps > 0; --taps) Tap(*button);
}

void Monkey::TapAnywhere() {
    const base::Vec2 point = PickPoint();
    _game.Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    Tap(point);
}

void Monkey::Drag() {
    const base::Vec2 from = PickPoint();
    const base::Vec2 to = PickPoint();
    _game.Note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Driver().Down(kFinger, from);
    const int frames = _random.Range(1, kSecond / 2);
    for (int frame = 1; frame <= frames; ++frame) {
        _game.Step();
        // Over 4 frames the finger goes 0.25, 0.5, 0.75 and then all of the way, so it ends
        // exactly at `to`. The cast keeps the division from being a whole-number one, which would
        // give 0 until the last frame.
        Driver().Move(kFinger, from + (to - from) * (static_cast<float>(frame) / frames));
    }
    Driver().Up(kFinger);
}

void Monkey::StrikeKey() {
    const int lane = _random.Range(0, 4);
    _game.Note(fmt::format("key of lane {}", lane));
    Driver().LaneKey(lane, true);
    _game.Step(_random.Range(0, kSecond / 2));
    Driver().LaneKey(lane, false);
}

void Monkey::Back() {
    _game.Note("back");
    Driver().Host().Post({platform::HostEvent::Kind::Back});
    _game.Step();
}

// Often long enough to see an advertisement out.
void Monkey::Wait() {
    _game.Step(_random.Range(1, 8 * kSecond));
}

void Monkey::Stutter() {
    const float seconds = _random.Range(0.0f, 2.0f);
    _game.Note(fmt::format("a frame of {:.2f} s", seconds));
    // Only this one frame is long. WatchedGame still adds a usual frame's time for it, so a
    // stutter of 2 s hardly moves the monkey's own clock.
    const float usual = std::exchange(Driver().Host().frameSeconds, seconds);
    _game.Step();
    Driver().Host().frameSeconds = usual;
}

void Monkey::LeaveAndReturn() {
    _game.Note("background");
    Driver().Background();
    _game.Step(_random.Range(0, kSecond));
    // These happen while the game is in the background, so it meets the changed clock or network
    // only on its return.
    if (Chance(0.3f)) JumpClock();
    if (Chance(0.1f)) SwitchNetwork();
    if (Chance(0.02f)) Quit();
    // After a quit there is nothing to bring back; the next turn launches the game anew.
    if (_game.IsRunning()) Driver().Foreground();
}

void Monkey::SwitchNetwork() {
    // This sets the state rather than flipping it, so the network often stays as it was.
    Driver().Host().online = Chance(0.8f);
    _game.Note(Driver().Host().online ? "network on" : "network off");
}

void Monkey::SwitchAds() {
    using enum sdk::LocalAdvertisements::Behaviour;
    const auto behaviour = Chance(0.7f) ? Fill : _random.Pick(std::array{NoFill, FailToDisplay, Decline});
    _game.Note(fmt::format("advertisements {}", base::EnumName(behaviour)));
    engine::Service<sdk::LocalAdvertisements>().behaviour = behaviour;
}

void Monkey::JumpClock() {
    const float reach = _random.Pick(std::array{10 * kMinute, kHour, 3 * kHour, kDay, 40 * kDay});
    // The clock may also go back, by up to a quarter of the reach: for kDay that is anything from
    // 6 hours back to 24 hours ahead.
    const float seconds = _random.Range(-reach / 4, reach);
    _game.Note(fmt::format("clock {:+.0f}", seconds));
    Driver().AdvanceClock(seconds);
}

// The dearer songs would take days to earn.
void Monkey::Windfall() {
    _game.Note("windfall");
    SW::DataManager::PlayerInfo().ChangeWallet(SW::Currency::Gold, _random.Range(0, 1000));
    SW::DataManager::PlayerInfo().ChangeWallet(SW::Currency::Ruby, _random.Range(0, 50));
}

// Drawing every frame would be many times slower.
void Monkey::Draw() {
    engine::screen::Capture();
}

void Monkey::Quit() {
    _game.Note("quit");
    Driver().Quit();
}

}  // namespace monkey
