// A player who sees only the tiles on the screen, and hits them with real touches or lane keys, holding the long ones.
#pragma once

#include <functional>
#include <vector>

#include "playtest/driver.h"
#include "playtest/look.h"

namespace playtest {

class TilePlayer {
public:
    explicit TilePlayer(Driver& game) : _game(game) {}

    bool usesKeys = false;
    // The tiles that it lets pass, if any.
    std::function<bool(const ShownTile&)> ignores;

    // Lifts and presses what is due, for the next frame to see. Gives the number of presses.
    int Move();
    void LiftAll();

protected:
    Driver& Game() { return _game; }

private:
    struct Finger {
        int id = 0;
        int lane = 0;
        base::Vec2 position{0, 0};
        bool holds = false;
    };

    void Lift(const Finger& finger);

    Driver& _game;
    std::vector<Finger> _fingers;
    int _nextFingerId = 0;
};

}  // namespace playtest
