// Opens songs and plays them for a test, with real touches or lane keys.
#pragma once

#include <functional>

#include "playtest/tile_player.h"

namespace support {

// Goes from wherever the game is to the song's panel. Nothing is unlocked and no heart is spent.
void OpenSong(playtest::Driver& game, int musicIndex);

class Bot : public playtest::TilePlayer {
public:
    using TilePlayer::TilePlayer;

    // These two throw when the game time runs out first.
    void PlayUntil(const std::function<bool()>& done, float limitSeconds = kLongestSong);
    // Until the run is cleared or lost.
    void PlayToTheEnd();

    static constexpr float kLongestSong = 300;
};

}  // namespace support
