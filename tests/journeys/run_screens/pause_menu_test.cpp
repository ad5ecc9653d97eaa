/*
 * Drives the pause menu of a running song by clicks, the back key and switches to the background,
 * and checks the run, the menu's entries and the popups around it. The fixture's constructor has
 * already started the run, so a test begins in play and opens the menu itself. Frames pass through
 * the step and play calls, which lets a test put an input on an exact frame.
 */
#include "engine/core/time.h"
#include "frame/boot/game_manager.h"
#include "journeys/run_screens/run_screens_fixture.h"

namespace support {
namespace {

class PauseMenu : public RunScreensTest {
protected:
    static constexpr std::string_view kOpen = "IngameMenu::MenuOpen";
    static constexpr std::string_view kResume = "IngameMenu::ClickContinueBtn";

    PauseMenu() {
        Begin();
        StartRun(kSong);
    }

    static std::vector<float> ButtonHeights() {
        std::vector<float> heights;
        for (const playtest::ShownButton& button : playtest::ShownButtons()) heights.push_back(button.rect.y);
        return heights;
    }
};

TEST_F(PauseMenu, HoldsTheRunAndItsButtonIsNoLaneTouch) {
    Player().PlayUntil([] { return Record().Score > 0; });
    Click(kOpen);
    Step();
    const float pausedAt = Mode().CurrentTime();
    StepSeconds(5);
    EXPECT_EQ(Mode().CurrentTime(), pausedAt);

    Click(kResume);
    Player().PlayToTheEnd();
    // The third star takes all six tiles, so neither the pause nor the clicks on the menu cost the
    // run one.
    EXPECT_EQ(Record().GetStar, 3);
}

TEST_F(PauseMenu, EntriesKeepTheirPlacesWhenItClosesInMidSlide) {
    Click(kOpen);
    StepSeconds(1);
    const std::vector<float> places = ButtonHeights();
    ASSERT_EQ(places.size(), 3u);
    // Each pass closes the menu, opens it again and waits 5, 21 or 25 frames, so that the next
    // Back comes at another point of the slide. An entry that took a place in mid-slide for its
    // own would end off the heights read at rest.
    for (const int frames : {5, 21, 25}) {
        Game().Back();
        Game().Click(kOpen);
        Step(frames);
    }
    StepSeconds(1);
    EXPECT_EQ(ButtonHeights(), places);
}

TEST_F(PauseMenu, AsksOneQuestionAtATimeBeforeLeaving) {
    Click(kOpen);
    Click("IngameMenu::ClickReplayBtn");
    Click("IngameMenu::ClickReplayCancel");
    Click("IngameMenu::ClickReplayBtn");
    Click("IngameMenu::ClickHomeBtn");
    StepSeconds(0.5f);
    EXPECT_THAT(Buttons(), Not(Contains("IngameMenu::ClickReplayOk")));
    Click("IngameMenu::ClickHomeOk");
    StepUntilScene("Lobby");
    EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(PauseMenu, GivesWayToTheOverlayOnReturnFromTheBackground) {
    Click(kOpen);
    Game().Background();
    Game().Foreground();
    StepSeconds(1);
    EXPECT_THAT(Buttons(), ElementsAre("IngameScene::OnClickUnPause"));

    Click("IngameScene::OnClickUnPause");
    Click(kOpen);
    StepUntil([] { return !SW::GameManager::Instance()->IsPause(); });
    EXPECT_THAT(Popups(), IsEmpty()) << "the menu opened during the ready count";
}

// The pause button pressed in the very frame in which the continue offer opens: the held game stopped the offer's
// one-second lock, and it stood above the menu for ever.
TEST_F(PauseMenu, StaysShutFromTheEndOfARunSoThatBackLeavesWhatFollows) {
    LoseWithOneStar();
    // The first run measures the steps from the loss to the offer; the second relies on the same
    // timing.
    int framesToOffer = 0;
    for (; Popups().empty(); ++framesToOffer) Step();
    StepSeconds(1.5f);
    Game().Back();
    Click(kToLobby);
    StartRun(kSong);

    LoseWithOneStar();
    const std::vector<playtest::ShownButton> buttons = playtest::ShownButtons();
    const auto button = std::ranges::find(buttons, kOpen, &playtest::ShownButton::name);
    ASSERT_NE(button, buttons.end());
    // If the offer opens on step 40, 38 steps pass here, the press takes step 39 and the release
    // step 40.
    Step(framesToOffer - 2);
    Game().Down(0, button->rect.Center());
    Step();
    Game().Up(0);
    Step();
    EXPECT_THAT(Popups(), ElementsAre("IngameContinueUI"));

    StepSeconds(1.5f);
    Game().Back();
    StepUntilPopup("IngameResultUI");
}

}  // namespace
}  // namespace support
