// A player who sees only the tiles on the screen, and hits them with real touches or lane keys, holding the long ones.
#pragma once

#include <functional>
#include <vector>

#include "playtest/driver.h"
#include "playtest/look.h"

namespace support {

// Goes from wherever the game is to the song's panel. Nothing is unlocked and no heart is spent.
void OpenSong(playtest::Driver& game, int musicIndex);

class Bot {
public:
    explicit Bot(playtest::Driver& game) : _game(game) {}

    bool usesKeys = false;
    // The tiles that it lets pass, if any.
    std::function<bool(const playtest::ShownTile&)> ignores;

    // Lifts and presses what is due, for the next frame to see. Gives the number of presses.
    int Move();
    // These two throw when the game time runs out first.
    void PlayUntil(const std::function<bool()>& done, float limitSeconds = kLongestSong);
    // Until the run is cleared or lost.
    void PlayToTheEnd();

    static constexpr float kLongestSong = 300;

private:
    struct Finger {
        int id = 0;
        int lane = 0;
        base::Vec2 position{0, 0};
        bool holds = false;
    };

    void Lift(const Finger& finger);

    playtest::Driver& _game;
    std::vector<Finger> _fingers;
    int _nextFingerId = 0;
};

}  // namespace support
