// Where a toast shows on the screens that raise one: over no title, and over no button that can be pressed.
#include <fmt/format.h>

#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/screen/screen.h"
#include "journeys/run_screens/run_screens_fixture.h"
#include "lobby/navigation/bottom_menu.h"
#include "ui/message/instance_message.h"
#include "ui/message/instance_message_utility.h"

namespace support {
namespace {

class ToastPlace : public RunScreensTest {
protected:
    // Raises the longest of the toasts that these screens raise, once the one before has gone.
    void ExpectUncovered(std::string_view title) {
        const Ref<Object> bubble = Find<SW::InstanceMessage>()->_uiGroup;
        StepUntil([bubble] { return !bubble->IsActive(); });
        const auto texts = playtest::ShownTexts();
        const auto buttons = playtest::ShownButtons();
        const auto shown = std::ranges::find(texts, title, &playtest::ShownText::text);
        ASSERT_NE(shown, texts.end()) << title;
        SWUtility::InstanceMessageUtility::Toast("OFFLINE_MSG_02");
        StepSeconds(0.5f);
        base::Rect toast = engine::ScreenRect(*bubble);
        toast.y = engine::screen::kHeight - toast.y - toast.height;
        EXPECT_FALSE(shown->rect.Overlaps(toast)) << title << Between(shown->rect, toast);
        // And so their captions, which lie inside them.
        for (const playtest::ShownButton& button : buttons) {
            EXPECT_FALSE(button.rect.Overlaps(toast)) << title << ": " << button.name << Between(button.rect, toast);
        }
    }

private:
    static std::string Between(const base::Rect& covered, const base::Rect& toast) {
        return fmt::format(" from y {} to {}, the toast from {} to {}", covered.y, covered.y + covered.height, toast.y,
                           toast.y + toast.height);
    }
};

TEST_F(ToastPlace, ItCoversNoTitleAndNoButtonOfTheResultItsPopupsOrTheLobby) {
    Begin([](auto& player) { player.Exp = player.MaxExp() - 1; });
    WaitForAds(Game());
    StartRun(kSong);
    Player().PlayToTheEnd();
    Click("IngameResultUI::OnClickClearBonusAdClose");
    Click("RateAppPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickClose");
    ExpectUncovered("Level up!");
    Click("LevelUpPopupUI::OnClickClose");
    StepUntilButton("LevelUpPopupUI::OnClickNext");
    ExpectUncovered("New songs unlocked!");
    Click("LevelUpPopupUI::OnClickNext");
    StepUntilButton("IngameResultUI::OnClickFreeAdReward");
    ExpectUncovered(SongRow(kSong).Title());

    Click("IngameResultUI::OnClickMusicRanking");
    StepUntilButton("MusicRankingPop::OnClickClose");
    ExpectUncovered("Ranking");
    Click("MusicRankingPop::OnClickClose");

    Click(kToLobby);
    AwaitLobby();
    ExpectUncovered("Notice");
    Click("MessageBox::ClickCancelBtn");
    OpenPage(SW::BottomMenuType::BM_Shop);
    ExpectUncovered("Daily gifts");
    Click("MyLevel::OnClickLevel");
    ExpectUncovered("Your level");
}

}  // namespace
}  // namespace support
