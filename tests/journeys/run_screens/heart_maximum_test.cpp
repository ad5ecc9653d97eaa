#include "data/lookups/player_level_utility.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/wallet/my_ap.h"
#include "play/result/ingame_result_ui.h"

namespace support {
namespace {

using SWUtility::PlayerLevelUtility::GetMaxAp;

class HeartMaximum : public RunScreensTest {};

// A clear that raises the player from level 2 to 3, which holds two hearts more.
TEST_F(HeartMaximum, TheResultsTopBarRaisesItWhenTheLevelUpIsAnnounced) {
    Begin([](auto& player) {
        Cleared(player);
        player.Exp = player.MaxExp() - 1;
        player.Ap = 10;
    });
    WaitForAds(Game());
    StartRun(kSong);
    Player().PlayToTheEnd();
    StepUntilPopup("IngameResultUI");
    const auto topBar = [] { return Mode()._resultUI->_myAp->_maxApTxt->GetText(); };
    const std::string levelTwos = "/" + std::to_string(GetMaxAp(2)), levelThrees = "/" + std::to_string(GetMaxAp(3));

    int framesAhead = 0;
    std::string lastBefore;
    StepUntil([&] {
        if (std::ranges::count(Popups(), "LevelUpPopupUI") > 0) return true;
        lastBefore = topBar();
        framesAhead += lastBefore == levelThrees;
        return false;
    });
    EXPECT_EQ(framesAhead, 0) << "frames that showed level 3's maximum before the level-up";
    EXPECT_EQ(lastBefore, levelTwos);
    EXPECT_EQ(topBar(), levelThrees);
}

}  // namespace
}  // namespace support
