#include <algorithm>

#include "data/lookups/key_value_info_utility.h"
#include "data/lookups/player_level_utility.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/wallet/my_ap.h"
#include "play/result/ingame_result_ui.h"

namespace support {
namespace {

using SWUtility::PlayerLevelUtility::GetMaxAp;
using SWUtility::PlayerLevelUtility::GetRewardAp;

class HeartMaximum : public RunScreensTest {
protected:
    // A clear that raises the player from level 2 to 3, which holds two hearts more; the result is on show.
    void ClearToLevelThree() {
        Begin([](auto& player) {
            Cleared(player);
            player.Exp = player.MaxExp() - 1;
            player.Ap = 10;
        });
        WaitForAds(Game());
        StartRun(kSong);
        Player().PlayToTheEnd();
        StepUntilPopup("IngameResultUI");
    }
    static bool ShowsLevelUp() { return std::ranges::count(Popups(), "LevelUpPopupUI") > 0; }
    static SW::MyAP& TopBar() { return *Mode()._resultUI->_myAp; }

    // A heart falls due as the result starts, counted down by the top bar or, `isAway`, while the game is in the
    // background.
    void ExpectTheLevelUpsHeartsHeldBack(bool isAway) {
        ClearToLevelThree();
        // The screen draws its wallet from before the run on its second frame.
        Game().Step(2);
        const int held = SW::DataManager::PlayerInfo().Ap;
        // The catch-up counts whole periods past the time that the next heart was due.
        const double period = 60.0 * SWUtility::KeyValueInfoUtility::GetValue<int>("AP_CHARGE_MIN");
        if (isAway) Game().Background();
        Game().AdvanceClock(isAway ? 2 * period : period);
        if (isAway) Game().Foreground();

        int mostShown = 0;
        StepUntil([&] {
            mostShown = std::max(mostShown, TopBar().ShownCount());
            return ShowsLevelUp();
        });
        ASSERT_EQ(SW::DataManager::PlayerInfo().Ap, held + 1) << "no heart fell due";
        EXPECT_LE(mostShown, held + 1 - GetRewardAp(2)) << "the top bar showed the level-up's hearts before it";
    }
};

// A clear that raises the player from level 2 to 3, which holds two hearts more.
TEST_F(HeartMaximum, TheResultsTopBarRaisesItWhenTheLevelUpIsAnnounced) {
    ClearToLevelThree();
    const auto topBar = [] { return TopBar()._maxApTxt->GetText(); };
    const std::string levelTwos = "/" + std::to_string(GetMaxAp(2)), levelThrees = "/" + std::to_string(GetMaxAp(3));

    int framesAhead = 0;
    std::string lastBefore;
    StepUntil([&] {
        if (ShowsLevelUp()) return true;
        lastBefore = topBar();
        framesAhead += lastBefore == levelThrees;
        return false;
    });
    EXPECT_EQ(framesAhead, 0) << "frames that showed level 3's maximum before the level-up";
    EXPECT_EQ(lastBefore, levelTwos);
    EXPECT_EQ(topBar(), levelThrees);
}

// A heart that falls due while the result plays comes in alone: the hearts of the level-up still wait for it.
TEST_F(HeartMaximum, AHeartThatFallsDueOnTheResultLeavesTheLevelUpsHeartsToIt) {
    ExpectTheLevelUpsHeartsHeldBack(/*isAway=*/false);
}

TEST_F(HeartMaximum, AHeartCaughtUpAfterTheBackgroundLeavesTheLevelUpsHeartsToIt) {
    ExpectTheLevelUpsHeartsHeldBack(/*isAway=*/true);
}

}  // namespace
}  // namespace support
