/*
 * Runs the game inside the test process in a real window on a virtual display, and sends it mouse,
 * wheel, key and focus events with xdotool. These arrive at some later frame, so the tests step
 * the game until the effect shows instead of counting frames. RealWindow sets up the display, host
 * and game; RealWindowWithASong adds a prepared player and finds the tiles to hit. Points read
 * from the screen count y downwards, while touches count it upwards.
 */
#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/tables/csv_data_manager.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/draw/screen/screen.h"
#include "engine/input/input.h"
#include "engine/resources.h"
#include "frame/boot/game_manager.h"
#include "platform/desktop/desktop_host.h"
#include "playtest/look.h"
#include "support/fixtures/error_watch.h"
#include "support/fixtures/play_test.h"
#include "support/surroundings/shell.h"
#include "support/surroundings/temp_folder.h"
#include "support/surroundings/virtual_display.h"

namespace {

class RealWindow : public testing::Test {
protected:
    // The callback given to Launch holds prepare by reference, so it is valid only until this
    // constructor returns.
    explicit RealWindow(const std::string& scene = "Gallery", const std::function<void()>& prepare = [] {}) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        host = platform::CreateDesktopHost("Strumwell", platform::NetworkMode::Off);
        const platform::GameOptions options{.dataFolder = folder.Path(), .developer = scene == "Gallery"};
        game = std::make_unique<app::Game>(*host, options, app::Launch{scene, [&] {
                                                                           errors.Attach();
                                                                           prepare();
                                                                       }});
    }

    // %1 is the game's window.
    static void Xdotool(const std::string& commands) {
        // With --sync the search waits for the window to appear. The commands follow in the same
        // call because %1 stands for a window found by that search.
        const auto result = support::RunShell("xdotool search --sync --name Strumwell " + commands);
        // An assertion in a helper leaves only the helper: the test goes on, with the failure
        // recorded.
        ASSERT_EQ(result.status, 0) << result.err;
    }

    // The condition is asked before the first step, and once more for the result with no step in
    // between. It must therefore give the same answer when asked twice in one frame.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) const {
        constexpr int kMostSteps = 1500;
        for (int step = 0; step < kMostSteps && !condition(); ++step) game->Step();
        return condition();
    }

    void Resize(int width, int height, int screenHeight) const {
        Xdotool(fmt::format("windowmove %1 0 0 windowsize --sync %1 {} {}", width, height));
        // The window has its new size before the game has drawn in it, so this waits for a picture
        // of the expected height.
        ASSERT_TRUE(StepUntil([=] { return engine::screen::Capture().height == screenHeight; }));
    }

    // These two are for a window of half the screen's size.
    static void ClickAt(base::Vec2 point) {
        // The screen is 720 by 1280 points, so in a window of 360 by 640 each window pixel covers
        // two of them.
        Xdotool(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", point.x / 2, point.y / 2));
    }
    // Waits until the named button has the same centre in two looks running, then clicks there. On
    // the first sight the stored centre is still empty, which never equals a real one, so at least
    // one step passes between finding the button and clicking it.
    void ClickButton(std::string_view name) const {
        std::optional<base::Vec2> centre;
        ASSERT_TRUE(StepUntil([&] {
            const auto buttons = playtest::ShownButtons();
            const auto button = std::ranges::find(buttons, name, &playtest::ShownButton::name);
            // It may still be sliding in.
            return button != buttons.end() && std::exchange(centre, button->rect.Center()) == button->rect.Center();
        })) << name;
        ClickAt(centre.value_or(base::Vec2(0)));
    }

    // Looks at the first touch alone, which is enough for one mouse button or one key at a time.
    [[nodiscard]] bool StepUntilTouch(engine::TouchPhase phase) const {
        return StepUntil([phase] { return !Input().Touches().empty() && Input().Touches()[0].phase == phase; });
    }

    static engine::Input& Input() { return engine::Global<engine::Input>(); }

    // Members are destroyed from the last to the first: the game goes before the host it was
    // given, and the display outlives both.
    support::VirtualDisplay display;
    support::TempFolder folder;
    support::ErrorWatch errors;
    std::unique_ptr<platform::Host> host;
    std::unique_ptr<app::Game> game;
};

TEST_F(RealWindow, TheMouseIsAFingerOnTheScreenBetweenTheBars) {
    struct Case {
        int width, height, screenHeight;
        // Where the screen's point (180, 960) is in the window.
        int x, y;
    };
    // In 800 by 640 the screen is 360 wide between bars of 220, so x is (310 - 220) * 2 = 180 and
    // y is 1280 - 160 * 2 = 960. In 180 by 1000 it is 320 high between bars of 340, so x is 45 * 4
    // = 180 and y is 1280 - (420 - 340) * 4 = 960.
    for (const Case& window : {Case{800, 640, 640, 310, 160}, Case{180, 1000, 320, 45, 420}}) {
        Resize(window.width, window.height, window.screenHeight);
        Xdotool(fmt::format("mousemove --window %1 {} {} click 1", window.x, window.y));
        ASSERT_TRUE(StepUntilTouch(engine::TouchPhase::Began));
        // The tolerance is one pixel of the smaller picture, where 1280 points share 320 pixels.
        EXPECT_NEAR(Input().Touches()[0].position.x, 180, 4);
        EXPECT_NEAR(Input().Touches()[0].position.y, 960, 4);
        // The touch has to end before the next window is tried, which waits for a new one to
        // begin.
        EXPECT_TRUE(StepUntilTouch(engine::TouchPhase::Ended));
    }
}

TEST_F(RealWindow, AClickTurnsTheGallerysPage) {
    Resize(360, 640, 640);
    ClickButton("Gallery::Next");
    EXPECT_TRUE(StepUntil([] {
        return std::ranges::any_of(playtest::ShownTexts(),
                                   [](const auto& shown) { return shown.text.starts_with("Controls"); });
    }));
}

TEST_F(RealWindow, KeysAndTheWheelArrive) {
    // Puts the lane's number into the touch's x, so that the position below tells which lane the
    // key j stands for.
    Input().placeLaneKey = [](int lane, std::optional<base::Vec2>& place) { place = base::Vec2(lane, 0); };
    // Button 4 is the wheel turned up in X11. The wheel goes to the window under the pointer,
    // hence the move first.
    Xdotool("windowfocus --sync %1 mousemove --window %1 20 20 click 4");
    EXPECT_TRUE(StepUntil([] { return Input().Wheel().y > 0; }));
    support::RunShell("xdotool key j");
    ASSERT_TRUE(StepUntilTouch(engine::TouchPhase::Began));
    EXPECT_EQ(Input().Touches()[0].position.x, 2);
    support::RunShell("xdotool key Escape");
    EXPECT_TRUE(StepUntil([] { return Input().BackPressed(); }));
}

TEST_F(RealWindow, LosingTheFocusStopsTimeAndSigtermQuits) {
    Xdotool("windowfocus --sync %1");
    ASSERT_TRUE(StepUntil([] { return engine::time::Frame() > 20; }));
    // Depth 0 finds the root window alone. Giving it the focus takes the focus from the game
    // without a second window.
    support::RunShell("xdotool search --maxdepth 0 --name '' windowfocus %1");
    ASSERT_TRUE(StepUntil([this] { return game->IsInBackground(); }));
    const float leftAt = engine::time::Real();
    game->Step();
    Xdotool("windowfocus --sync %1");
    ASSERT_TRUE(StepUntil([this] { return !game->IsInBackground(); }));
    // The time must stand still both in the step taken in the background and in the one that
    // brings the game back, or the time away would count as played.
    EXPECT_EQ(engine::time::Real(), leftAt);

    // The game runs in this very process, so without a handler for the signal the whole test
    // program would end here.
    std::raise(SIGTERM);
    EXPECT_TRUE(StepUntil([this] { return game->HasQuit(); }));
}

class RealWindowWithASong : public RealWindow {
protected:
    RealWindowWithASong() : RealWindow("", [] { support::PreparePlayer([](auto&) {}); }) {}

    // Gives the first valid tile whose upper edge has come into the screen, or nothing if there is
    // none yet.
    static std::optional<playtest::ShownTile> TileWithinReach() {
        for (const playtest::ShownTile& tile : playtest::ShownTiles()) {
            if (tile.valid && tile.rect.y > 0) return tile;
        }
        return std::nullopt;
    }
};

TEST_F(RealWindowWithASong, TilesAreHitByTheMouseAndByEachLaneKey) {
    Resize(360, 640, 640);
    Xdotool("windowfocus --sync %1");
    ASSERT_TRUE(StepUntil([] { return engine::Global<engine::Scenes>().ActiveName() == "Lobby"; }));
    // Slow, so that a busy machine has time to deliver each press.
    SW::MusicInfoCSVData& song = SW::CSVDataManager::Instance().MUSICINFO.at(0);
    song.BpmStep = {60};
    // The chart must be replaced before the scene loads. Its first two entries go to the mouse,
    // the next four, 1 2 3 4, ask for each lane key once, and the last is left over.
    engine::Global<engine::Resources>().OverrideText("GuitarMode/" + song.MusicFileName,
                                                     support::ChartOf("1 3 1 2 3 4 1").ToJson());
    SW::GameManager::SceneCtr()->LoadScene(SW::SceneType::Ingame);
    ClickButton("IngameMusicInfo::OnClickClearModeStart");

    for (int hits = 1; hits <= 6; ++hits) {
        ASSERT_TRUE(StepUntil([] { return TileWithinReach().has_value(); }));
        const playtest::ShownTile tile = TileWithinReach().value_or(playtest::ShownTile{});
        if (hits <= 2) {
            // The tile keeps falling until the click arrives. A point just above its lower edge
            // stays inside it for almost its whole height.
            ClickAt({tile.rect.Center().x, tile.rect.Max().y - 10});
        } else {
            support::RunShell(fmt::format("xdotool key {}", "dfjk"[tile.lane]));
        }
        // Each hit is worth one point. Waiting for it keeps the next round from aiming at the same
        // tile again.
        ASSERT_TRUE(StepUntil([hits] { return playtest::PlayMode()->_playInfo->Score == hits; })) << hits;
    }
}

}  // namespace
