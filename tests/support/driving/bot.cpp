/*
 * Opens a song directly through the scene controller and runs the tile player until a condition
 * holds. Opening and playing share one loop, which checks its condition, lets the caller act and
 * then steps a frame. An exhausted limit throws with the frame and scene.
 */
#include "support/driving/bot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "frame/boot/game_manager.h"
#include "play/mode/guitar_game_mode.h"

namespace support {
namespace {

void RunUntil(
    playtest::Driver& game, std::string_view what, const std::function<bool()>& done, float limitSeconds,
    const std::function<void()>& beforeFrame = [] {}) {
    // Even a limit of 0 gives the condition one check before the throw.
    for (auto left = static_cast<int>(limitSeconds * platform::HeadlessHost::kFramesPerSecond); !done(); --left) {
        if (left <= 0)
            throw std::runtime_error(fmt::format("{} in vain, at frame {} in {}", what, game.Frame(), game.Scene()));
        // Touches posted here are there for the very next frame.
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
    // The mode from before the load must be gone too, or a song opened during another would count
    // as open at once.
    RunUntil(game, "waited for the in-game scene", [&] { return !earlier && playtest::PlayMode(); }, kLongestStartUp);
}

void Bot::PlayUntil(const std::function<bool()>& done, float limitSeconds) {
    RunUntil(Game(), "the bot played", done, limitSeconds, [this] { Move(); });
}

void Bot::PlayToTheEnd() {
    PlayUntil([] { return playtest::PlayMode()->EndType() != SW::Mode::Guitar::GuitarGameMode::GameEndType::None; });
    // The run can end while a long tile is still held.
    LiftAll();
}

}  // namespace support
