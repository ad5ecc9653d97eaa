/*
 * Drives a running game through text commands and checks the JSON replies. The fixture starts one
 * small scene whose buttons record their numbers in a shared panel, so a test can send commands
 * and then compare the reply, the recorded presses, the frame count or the clock. Some tests add
 * canvases of their own on top and step the game once before looking.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/scenes.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "support/fixtures/journey_test.h"
#include "ui/text/common_text.h"

namespace {

using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

struct Panel : engine::Component {
    void OnPress(int which) { pressed.push_back(which); }
    void OnLeave() { engine::application::Quit(); }

    std::vector<int> pressed;
};

class PlaytestCommands : public support::JourneyTest {
protected:
    PlaytestCommands() {
        setup.launch.scene = "Buttons";
        // The scene name here must match the launch scene, and both have to be set before Start
        // runs.
        prepare = [this] { engine::Global<engine::Scenes>().Register("Buttons", [this] { BuildScene(); }); };
        Start();
    }

    // Parsing throws on anything that is not JSON, so error replies must be well-formed too.
    json Run(std::string_view line) { return json::parse(playtest::Execute(Game(), line)); }

    base::Ref<Panel> panel;

private:
    void BuildScene() {
        engine::Object& canvas = engine::NewCanvas("canvas").Owner();
        panel = canvas.Add<Panel>();
        const auto box = [&canvas](base::Vec2 position) -> engine::Object& {
            return canvas.AddChild("box", {.position = position, .size = {200, 100}});
        };
        const auto button = [&box](base::Vec2 position, base::Action action) {
            engine::Object& object = box(position);
            object.Add<engine::Image>();
            object.Add<engine::Button>().clicked.Add(std::move(action));
        };
        button({0, -400}, BIND(panel, Panel::OnLeave));
        button({150, 400}, BIND(panel, Panel::OnPress, 2));
        button({-150, 400}, BIND(panel, Panel::OnPress, 1));
        // 2000 above the centre is far outside a screen 1280 high, so look must leave this button
        // out.
        button({0, 2000}, BIND(panel, Panel::OnPress, 3));
        // The image added next has the same box and is drawn over this button, which hides it from
        // look.
        button({0, 0}, BIND(panel, Panel::OnPress, 4));
        box({0, 0}).Add<engine::Image>();
        box({0, 200}).Add<engine::Text>("Hello");
        box({0, 200}).Add<engine::Text>("Unseen", engine::TextStyle{}, base::kClear);
    }
};

TEST_F(PlaytestCommands, LookListsWhatCanBeSeenAndReachedInReadingOrder) {
    // Positions count from the screen's centre with y upwards, rects from its top left corner with
    // y downwards. The button at (150, 400) thus starts at 360 + 150 - 100 = 410 and 640 - 400 -
    // 50 = 190.
    EXPECT_EQ(Run("look"), json::parse(R"({"ok": true, "frame": 0, "scene": "Buttons", "popups": [], "tiles": [],
        "texts": [{"text": "Hello", "rect": [260, 390, 200, 100], "clipped": false, "scrolls": false, "dimmed": false}],
        "buttons": [{"name": "Panel::OnPress", "rect": [110, 190, 200, 100], "scrolls": false},
                    {"name": "Panel::OnPress", "rect": [410, 190, 200, 100], "scrolls": false},
                    {"name": "Panel::OnLeave", "rect": [260, 990, 200, 100], "scrolls": false}],
        "toast": null})"));
}

// As behind the dim of a popup: what is drawn after a picture as large as the screen stands out, and the rest not.
TEST_F(PlaytestCommands, LookCallsTheTextsUnderADimDimmed) {
    engine::Object& canvas = engine::NewCanvas("popup").Owner();
    canvas.AddChild("dim", {.size = {720, 1280}}).Add<engine::Image>().color = base::kBlack.WithAlpha(0.5f);
    canvas.AddChild("title", {.size = {200, 100}}).Add<engine::Text>("Above");
    Game().Step();
    std::map<std::string, bool> dimmed;
    const json look = Run("look");
    for (const json& text : look["texts"]) dimmed[text["text"]] = text["dimmed"];
    // The map sorts by text, so this order says nothing about the order in the reply.
    EXPECT_THAT(dimmed, ElementsAre(Pair("Above", false), Pair("Hello", true)));
}

// Where the game itself ends a text with dots, some of it is not shown.
TEST_F(PlaytestCommands, LookCallsATextCutShortByItsEllipsisClipped) {
    const auto put = [](std::string text, base::Vec2 box, bool ellipsis) {
        engine::Object& object = engine::NewCanvas("texts").Owner().AddChild("text", {.size = box});
        auto& shown = object.Add<SW::UI::CommonText>("", engine::TextStyle{.size = 28});
        shown._ellipsisMode = ellipsis;
        shown._wrapMode = !ellipsis;
        shown.SetText(std::move(text));
    };
    put("Fits.", {600, 40}, true);
    put("Jesu, Joy of Man's Desiring", {200, 40}, true);
    // A full stop at the end must not pass for an ellipsis.
    put("Wrapped, it ends in a point.", {200, 200}, false);
    Game().Step();
    std::map<std::string, bool> clipped;
    const json look = Run("look");
    for (const json& text : look["texts"]) {
        if (text["text"] != "Hello") clipped[text["text"]] = text["clipped"];
    }
    ASSERT_EQ(clipped.size(), 3U) << look.dump();
    EXPECT_FALSE(clipped.at("Fits."));
    EXPECT_THAT(clipped, Contains(Pair(StartsWith("Jesu"), true)));
    EXPECT_THAT(clipped, Contains(Pair(EndsWith("point."), false)));
}

TEST_F(PlaytestCommands, ClicksTapsAndFingersAllPressButtons) {
    // Indices count from 0 in reading order, so index 1 is the right-hand button, which records 2.
    // The tap at (200, 240) falls in the left one, and finger 3 at (500, 240) in the right one
    // again.
    for (const char* line : {"click Panel::OnPress 1", "tap 200 240", "down 3 500 240", "step 1", "up 3", "step 1"}) {
        EXPECT_EQ(Run(line)["ok"], true) << line;
    }
    EXPECT_THAT(panel->pressed, ElementsAre(2, 1, 2));
    EXPECT_EQ(Run("click Panel::OnLeave"),
              json::parse(R"({"ok": true, "frame": 8, "scene": "Buttons", "quit": true})"));
}

TEST_F(PlaytestCommands, AWrongCommandIsAnErrorAndDoesNothing) {
    // Only two OnPress buttons are listed, so index 2 is out of range. Nothing can be created
    // below /dev/null, as it is no folder.
    for (const char* line :
         {"dance", "step -1", "step 2 3", "tap 1", "tap x y", "key q down", "network maybe", "click Panel::OnPress 2",
          "clock +1e300", "shot /dev/null/a.png", "record /dev/null/a.wav"}) {
        const json reply = Run(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"].is_string()) << line;
    }
    EXPECT_EQ(Game().Frame(), 0);
}

TEST_F(PlaytestCommands, TheWallClockMovesWithStepsAlsoInTheBackground) {
    for (const char* line : {"step 60", "background", "step 120", "clock +3600", "foreground"}) Run(line);
    // Steps in the background move the clock but not the frame count: 60 and 120 steps at 60 a
    // second make 3 s, and the clock command adds an hour.
    EXPECT_EQ(Game().Frame(), 60);
    EXPECT_EQ(base::DateTime::Now().ToString(), "2026-03-05 11:00:03");
}

}  // namespace
