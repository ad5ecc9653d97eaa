// Plays the whole game on the headless host, 1/60 s a frame. Positions are screen pixels from the top left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"
#include "base/time/wall_clock.h"
#include "platform/host/headless_host.h"

namespace playtest {

// What was asked cannot be done; the game goes on.
struct CommandError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Setup {
    platform::GameOptions options;
    app::Launch launch;
    std::uint64_t seed = 1;
    // The wall time at start; it then moves with the frames. Not the machine's, so that a run can be repeated.
    base::DateTime clock{2026, 3, 5, 10, 0, 0, base::DateTimeKind::Local};
    platform::Locale locale = platform::Locale::OfEnvironment();
    bool drawEveryFrame = false;
};

class Driver {
public:
    explicit Driver(const Setup& setup);

    // In the background only the wall clock moves.
    void Step(int frames = 1);

    // These four are seen by the next frame.
    void Down(int finger, base::Vec2 position);
    void Move(int finger, base::Vec2 position);
    void Up(int finger);
    void LaneKey(int lane, bool down);

    // Down, a frame, up, a frame.
    void Tap(base::Vec2 position);
    // Taps the centre of one of ShownButtons(). Throws CommandError when there is none.
    void Click(std::string_view name, int index = 0);
    // The back key, and a frame.
    void Back();

    // The notices, without a frame.
    void Background();
    void Foreground();
    void Quit();
    void AdvanceClock(double seconds);

    void Shot(const std::filesystem::path& file) const;
    void StartRecording(const std::filesystem::path& file) const;
    void StopRecording() const;

    bool HasQuit() const { return _game.HasQuit(); }
    std::int64_t Frame() const;
    std::string Scene() const;
    base::DateTime Now() const;
    platform::HeadlessHost& Host() { return _host; }

private:
    app::Launch Prepared(const Setup& setup);
    void Notify(platform::HostEvent::Kind notice);

    base::DateTime _clockStart;
    std::int64_t _steps = 0;
    base::WallClock _wallClock{[this] { return Now(); }};
    platform::HeadlessHost _host;
    app::Game _game;
};

}  // namespace playtest
