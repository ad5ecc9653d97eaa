// Plays the game at random, sometimes well, and upsets it in every way that a player and a device can.
#pragma once

#include <optional>

#include "base/random.h"
#include "monkey/watched_game.h"
#include "playtest/look.h"

namespace monkey {

class Monkey {
public:
    // The same setup and data give the same run. The language and the sound path change from launch to launch.
    explicit Monkey(playtest::Setup setup);

    // Goes on for at least that much game time. Throws Fault.
    void Run(double seconds);
    WatchedGame& Game() { return _game; }

private:
    // The course of a run (monkey.cpp).
    void Launch();
    void TakeTurn();
    void PlayWell();
    void ProveSceneCanBeLeft();

    // The pranks (pranks.cpp).
    void PlayPrank();
    void PressButton();
    void PressTwoButtons();
    void Hammer();
    void TapAnywhere();
    void Drag();
    void StrikeKey();
    void Back();
    void Wait();
    void Stutter();
    void LeaveAndReturn();
    void SwitchNetwork();
    void SwitchAds();
    void JumpClock();
    void Windfall();
    void Draw();
    void Quit();

    // A reachable button, the seldom pressed ones being likelier; it is counted as pressed.
    std::optional<base::Vec2> PickButton();
    base::Vec2 PickPoint();
    void Tap(base::Vec2 position);
    bool Chance(float probability) { return _random.Value() < probability; }
    playtest::Driver& Driver() { return _game.Driver(); }

    static constexpr int kSecond = platform::HeadlessHost::kFramesPerSecond;

    playtest::Setup _setup;
    base::Random _random;
    WatchedGame _game;
    // Its mood: it heads for songs and plays them to the end, so that the player gets on.
    bool _isKeen = false;
};

}  // namespace monkey
