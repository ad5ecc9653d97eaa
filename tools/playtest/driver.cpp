/*
 * Drives the game from outside by posting input to the headless host and then stepping the game,
 * so a touch or key takes effect only when a frame runs. Step() counts the frames, and the wall
 * clock that the game reads is worked out from that count and a movable start. Clicks go through
 * ShownButtons(), so they press only what a tap could reach.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include "base/random.h"
#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/draw/screen/screen.h"
#include "playtest/look.h"

namespace playtest {
namespace {

using EventKind = platform::HostEvent::Kind;

// Apart from any finger that a script holds down.
constexpr int kTappingFinger = -1;

}  // namespace

Driver::Driver(const Setup& setup)
    : _clockStart(setup.clock.ToUniversalTime()),
      _host(setup.options.network),
      _game(_host, setup.options, Prepared(setup)) {
    _game.drawsEveryFrame = setup.drawEveryFrame;
}

// Runs while _game is being built, so it may touch only members declared before _game, as _host
// is. The locale is thus set before the game first sees the host.
app::Launch Driver::Prepared(const Setup& setup) {
    _host.device.locale = setup.locale;
    // The lambda keeps a reference, so the caller's Setup must live until the game has called it.
    // Seeding comes first, so that whatever the caller's own preparation draws at random can be
    // repeated too.
    return {setup.launch.scene, [&setup] {
                engine::Global<base::Random>().Seed(setup.seed);
                if (setup.launch.prepare) setup.launch.prepare();
            }};
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames && !HasQuit(); ++frame) {
        // Counted before the frame runs, so Now() already gives the new time within it.
        ++_steps;
        _game.Step();
    }
}

void Driver::Down(int finger, base::Vec2 position) {
    _host.Post({EventKind::FingerDown, finger, position});
}

void Driver::Move(int finger, base::Vec2 position) {
    _host.Post({EventKind::FingerMove, finger, position});
}

void Driver::Up(int finger) {
    _host.Post({EventKind::FingerUp, finger});
}

void Driver::LaneKey(int lane, bool down) {
    _host.Post({down ? EventKind::LaneKeyDown : EventKind::LaneKeyUp, lane});
}

void Driver::Tap(base::Vec2 position) {
    Down(kTappingFinger, position);
    // The press gets a frame of its own; without it, down and up would reach the game together.
    Step();
    Up(kTappingFinger);
    Step();
}

void Driver::Click(std::string_view name, int index) {
    int seen = 0;
    for (const ShownButton& button : ShownButtons()) {
        // The index counts only buttons of this name, from 0 in the order of ShownButtons(). With
        // two of them and index 2, seen ends at 2 and the second message is thrown.
        if (button.name == name && seen++ == index) return Tap(button.rect.Center());
    }
    throw CommandError(seen == 0 ? fmt::format("no button {} can be reached", name)
                                 : fmt::format("only {} of the button {} can be reached", seen, name));
}

void Driver::Back() {
    _host.Post({EventKind::Back});
    Step();
}

void Driver::Background() {
    Notify(EventKind::Background);
}

void Driver::Foreground() {
    Notify(EventKind::Foreground);
}

void Driver::Notify(EventKind notice) {
    _host.Post({notice});
    // Has the events taken at once instead of in a Step(), so neither _steps nor Now() moves.
    _game.TakeEvents();
}

void Driver::Quit() {
    _game.Quit();
    StopRecording();
}

void Driver::AdvanceClock(double seconds) {
    _clockStart = _clockStart.AddSeconds(seconds);
}

void Driver::Shot(const std::filesystem::path& file) const {
    platform::WritePng(engine::screen::Capture(), file);
}

void Driver::StartRecording(const std::filesystem::path& file) const {
    if (!engine::Global<engine::Audio>().Mixer().StartRecording(file))
        throw CommandError("cannot write " + file.string());
}

void Driver::StopRecording() const {
    // Looks the audio up without demanding it, so that a call when there is none does nothing.
    if (auto* audio = engine::FindGlobal<engine::Audio>()) audio->Mixer().StopRecording();
}

std::int64_t Driver::Frame() const {
    return engine::time::Frame();
}

std::string Driver::Scene() const {
    return engine::Global<engine::Scenes>().ActiveName();
}

base::DateTime Driver::Now() const {
    // Worked out afresh from the count, so rounding does not build up: 90 steps at 60 a second add
    // 1.5 s.
    return _clockStart.AddSeconds(static_cast<double>(_steps) / platform::HeadlessHost::kFramesPerSecond);
}

}  // namespace playtest
