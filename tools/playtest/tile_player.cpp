#include "playtest/tile_player.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

// Pixels from the top: a tile is pressed once its foot has come this far, and a little above that foot.
constexpr float kPressLine = 1000;
constexpr float kPressInset = 12;
// A hold is complete before the tile's top is this near the finger. Staying longer would touch the next tile.
constexpr float kLetGoDistance = 100;

}  // namespace

int TilePlayer::Move() {
    const std::vector<ShownTile> tiles = ShownTiles();
    std::erase_if(_fingers, [&](const Finger& finger) {
        const bool stays =
            finger.holds && std::ranges::any_of(tiles, [&](const ShownTile& tile) {
                return tile.rect.Contains(finger.position) && finger.position.y - tile.rect.y > kLetGoDistance;
            });
        if (!stays) Lift(finger);
        return !stays;
    });

    int presses = 0;
    for (const ShownTile& tile : tiles) {
        const float foot = tile.rect.Max().y;
        if (!tile.valid || foot < kPressLine || (ignores && ignores(tile))) continue;
        const base::Vec2 position(tile.rect.Center().x, std::min<float>(foot, platform::kScreenHeight) - kPressInset);
        _fingers.push_back({_nextFingerId++, tile.lane, position, tile.type == "Long"});
        if (usesKeys) {
            _game.LaneKey(tile.lane, true);
        } else {
            _game.Down(_fingers.back().id, position);
        }
        ++presses;
    }
    return presses;
}

void TilePlayer::Lift(const Finger& finger) {
    if (usesKeys) {
        _game.LaneKey(finger.lane, false);
    } else {
        _game.Up(finger.id);
    }
}

void TilePlayer::LiftAll() {
    for (const Finger& finger : std::exchange(_fingers, {})) Lift(finger);
}

}  // namespace playtest
