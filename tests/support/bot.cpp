/*
 * Plays the game as a person would, from what is visible on the screen. OpenSong brings up a song,
 * and the bot then looks at the shown tiles before each frame, lets go of what is finished and
 * presses what has come far enough down. It remembers its fingers from frame to frame, since a
 * press and its release lie in different frames.
 */
#include "support/bot.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "frame/boot/game_manager.h"
#include "play/mode/guitar_game_mode.h"

namespace support {
namespace {

// Pixels from the top: a tile is pressed once its foot has come this far, and a little above that foot.
constexpr float kPressLine = 1000;
constexpr float kPressInset = 12;
// A hold is complete before the tile's top is this near the finger. Staying longer would touch the next tile.
constexpr float kLetGoDistance = 100;

// The limit counts frames and not real time, so a slow machine gets the same number of tries. The
// condition is tested before the first frame: if it already holds, nothing is stepped.
void RunUntil(
    playtest::Driver& game, std::string_view what, const std::function<bool()>& done, float limitSeconds,
    const std::function<void()>& beforeFrame = [] {}) {
    for (auto left = static_cast<int>(limitSeconds * platform::HeadlessHost::kFramesPerSecond); !done(); --left) {
        if (left <= 0)
            throw std::runtime_error(fmt::format("{} in vain, at frame {} in {}", what, game.Frame(), game.Scene()));
        beforeFrame();
        game.Step();
    }
}

}  // namespace

void OpenSong(playtest::Driver& game, int musicIndex) {
    constexpr float kLongestStartUp = 30;
    const auto isUp = [&] { return game.Scene() == "Lobby" || game.Scene() == "Ingame"; };
    RunUntil(game, "waited for the lobby", isUp, kLongestStartUp);
    const auto earlier = playtest::PlayMode();
    SWUtility::GlobalValueUtility::PlayMusicIndex() = musicIndex;
    SW::GameManager::SceneCtr()->LoadScene(SW::SceneType::Ingame);
    RunUntil(game, "waited for the in-game scene", [&] { return !earlier && playtest::PlayMode(); }, kLongestStartUp);
}

// Lifts before it presses, so a lane is free again for its next tile. Returns the number of new
// presses.
int Bot::Move() {
    const std::vector<playtest::ShownTile> tiles = playtest::ShownTiles();
    // A tap is lifted on the next move. A hold stays while the tile covers the finger and reaches
    // more than 100 above it: with the finger at 988, a top at 880 keeps it down and one at 890
    // lets go.
    std::erase_if(_fingers, [&](const Finger& finger) {
        const bool stays =
            finger.holds && std::ranges::any_of(tiles, [&](const playtest::ShownTile& tile) {
                return tile.rect.Contains(finger.position) && finger.position.y - tile.rect.y > kLetGoDistance;
            });
        if (!stays) Lift(finger);
        return !stays;
    });

    int presses = 0;
    for (const playtest::ShownTile& tile : tiles) {
        const float foot = tile.rect.Max().y;
        if (!tile.valid || foot < kPressLine || (ignores && ignores(tile))) continue;
        // A long tile's foot may already be below the screen, so the press is kept within it.
        const base::Vec2 position(tile.rect.Center().x, std::min<float>(foot, platform::kScreenHeight) - kPressInset);
        // Recorded for keys as well, because Lift needs the lane to release.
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

// Releases the way the press was made, so usesKeys must not change while a finger is down.
void Bot::Lift(const Finger& finger) {
    if (usesKeys) {
        _game.LaneKey(finger.lane, false);
    } else {
        _game.Up(finger.id);
    }
}

void Bot::PlayUntil(const std::function<bool()>& done, float limitSeconds) {
    RunUntil(_game, "the bot played", done, limitSeconds, [this] { Move(); });
}

void Bot::PlayToTheEnd() {
    PlayUntil([] { return playtest::PlayMode()->EndType() != SW::Mode::Guitar::GuitarGameMode::GameEndType::None; });
    // The run can end in the middle of a hold, so what is still pressed is released here.
    for (const Finger& finger : std::exchange(_fingers, {})) Lift(finger);
}

}  // namespace support
