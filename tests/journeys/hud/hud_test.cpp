/*
 * Drives the in-run displays straight through their setters, steps the clock, and checks which
 * text, animation or art is then on show. The fixture stops before the run begins and reaches the
 * displays through Mode(), so the length and order of the steps are themselves what is checked.
 * The last test needs no game and reads a small score table made by hand.
 */
#include <set>

#include "data/lookups/music_thema_info_utility.h"
#include "engine/draw/canvas/canvas.h"
#include "play/hud/ingame_bg_ui.h"
#include "play/hud/note_score_ui.h"
#include "play/hud/play_score_ui.h"
#include "play/hud/score_info.h"
#include "support/fixtures/play_test.h"

namespace SW {
namespace {

// On a loaded song whose run has not begun, so that only the test drives the displays.
class Hud : public support::PlayTest {
protected:
    Hud() {
        StartWithPlayer();
        support::OpenSong(Game(), 2);
        StepUntil([] { return playtest::PlayMode() && Mode().IsLoaded(); });
        // It is clear until a mode is picked.
        Mode()._playScoreUI->Owner().Get<engine::CanvasGroup>()->alpha = 1;
    }
};

TEST_F(Hud, TheScoreMakesWayForAStarAndComesBack) {
    PlayScoreUI& hud = *Mode()._playScoreUI;
    hud.SetScore(4321, false);
    hud.SetPoint(PlayScoreUI::PointType::Star, 1, true);
    StepSeconds(1);
    hud.SetPoint(PlayScoreUI::PointType::Star, 2, true);
    // The second star came one second after the first and starts the wait anew: 1.9 seconds after
    // it the score is still hidden, and at 2.1 it is back.
    StepSeconds(1.9f);
    EXPECT_FALSE(Shows("4321"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Shows("4321"));

    hud.SetPoint(PlayScoreUI::PointType::Crown, 1, true);
    EXPECT_EQ(hud._rankSkeleton->Current(), "Crown_1_Get");
    StepSeconds(1);
    // A new score does not cut the crown short after 1 second, but the next one, at 1.5, comes
    // through.
    hud.SetScore(4322, true);
    EXPECT_FALSE(Shows("4322"));
    StepSeconds(0.5f);
    hud.SetScore(4323, true);
    Step();
    EXPECT_TRUE(Shows("4323"));
}

TEST_F(Hud, OnlyTheNewestPrizeCounterShowsAndOnlyForTwoSeconds) {
    PlayScoreUI& hud = *Mode()._playScoreUI;
    hud.AddBonusPoint(700, true);
    StepSeconds(1.5f);
    hud.AddBonusPoint(77, true);
    StepSeconds(1.5f);
    // 700 + 77 = 777, and it still shows 3 seconds after the first prize because the second
    // prolonged it.
    EXPECT_TRUE(Shows("777"));
    hud.AddBonusBox(888, true);
    StepSeconds(1.9f);
    EXPECT_FALSE(Shows("777"));
    EXPECT_TRUE(Shows("888"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shows("888"));
}

TEST_F(Hud, FloatingPointsLeaveWithTheirTileOrFadeWhenTheRunStops) {
    NoteScoreUI& labels = *Mode()._noteScoreUI;
    Object& tile = engine::NewObject("Tile");
    labels.SetNoteScore(61, tile);
    StepSeconds(1);
    EXPECT_TRUE(Shows("+61"));
    tile.SetLocalPosition({0, -8, 0});
    Step();
    EXPECT_EQ(labels._useParent->ChildCount(), 0);

    tile.SetLocalPosition(Vec3(0));
    labels.SetNoteScore(62, tile);
    labels.SetGamePlay(false);
    // The fade is still under way at 0.3 seconds and has ended by 0.6.
    StepSeconds(0.3f);
    EXPECT_TRUE(Shows("+62"));
    StepSeconds(0.3f);
    EXPECT_EQ(labels._useParent->ChildCount(), 0);
}

TEST_F(Hud, EveryThemeHasItsOwnArtAndThreeStepsThatWrapRound) {
    IngameBgUI& background = *Mode()._ingameBgUI;
    std::set<const void*> art;
    for (const MusicThemaInfoCSVData& theme : MusicThemaInfoUtility::ThemaTableData()) {
        background.LoadThemaBg(theme.Index);
        // Index -1 must leave the art just loaded in place. If it fell back to one shared
        // background, the insert below would fail from the second theme on.
        background.LoadThemaBg(-1);
        EXPECT_TRUE(art.insert(background._bgSkeleton->Data().get()).second) << theme.FileName;
        EXPECT_TRUE(art.insert(MusicThemaInfoUtility::Instance().GetThemaListBgSprite(theme.Index).get()).second);

        // Step 7 lies past the three there are and lands on "3", so the NextStep calls that follow
        // wrap round to "1" and then "2".
        background.SetStep(7, false);
        EXPECT_EQ(background._bgSkeleton->Current(), "3");
        for (const int step : {0, 1}) {
            background.NextStep(true);
            StepSeconds(1.1f);
            EXPECT_EQ(background._bgSkeleton->Current(), std::to_string(step + 1));
            EXPECT_NEAR(background._bgGradient->EffectGradient.At(0).g,
                        theme.StepColorInfos()[step].colorKeys[0].color.g, 1e-4);
        }
    }
}

TEST(ScoreTable, AJudgementOutsideItScoresNothing) {
    ScoreInfo table;
    // With two entries, Good finds 50, while Perfect, past the end, gives 0.
    table._scoreTable = {0, 50};
    const auto score = [&](SWUtility::JudgeMent judgement) { return table.GetScore({}, judgement); };
    EXPECT_EQ(score(SWUtility::JudgeMent::Good), 50);
    EXPECT_EQ(score(SWUtility::JudgeMent::Invalid), 0);
    EXPECT_EQ(score(SWUtility::JudgeMent::Perfect), 0);
}

}  // namespace
}  // namespace SW
