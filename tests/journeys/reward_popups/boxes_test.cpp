/*
 * Opens the bonus box and lucky box popups in the lobby and follows the wallet, the answer given
 * on closing and what a restart brings back. For bonus boxes the fixture fixes the reward table,
 * pays the contents as a run would and only then opens the popup, so that only an advertisement
 * may add more. The lucky box pays by itself as it opens. The tests enter the lobby first, and
 * compare with the wallet as it was before the boxes.
 */
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/save/off_line_data_manager.h"
#include "engine/core/answer.h"
#include "journeys/reward_popups/reward_popups_fixture.h"
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "support/driving/prepared_tables.h"

namespace {

constexpr std::string_view kTapBox = "BonusBoxOpenPopupUI::OnClickBonusBox";
constexpr std::string_view kDoubleBox = "BonusBoxOpenPopupUI::OnClickAdVideo";
constexpr std::string_view kCollectBox = "BonusBoxOpenPopupUI::OnClickClose";

class BoxJourney : public RewardJourney {
protected:
    // Every reward of a fixed amount, 10 where the packaged table draws one: boxes 1 to 3 then hold 30 gold, 1 AP and
    // 10 rubies together.
    BoxJourney() {
        prepare = [] {
            support::OverrideTable("BonusBoxReward",
                                   "Index,RewardType,Value,Min,Max\n"
                                   "int,BonusBoxRewardType,int,int,int\n"
                                   "1,Gold,10,15,30\n2,Gold,10,5,15\n3,Ap,1,0,0\n4,Ruby,10,1,2\n");
        };
    }
    // The boxes are granted as a run's result grants them, before the popup shows them.
    void OpenBoxes(const std::vector<int>& boxes = {1, 2, 99, 3}) {
        // Box 99 is unknown and yields nothing, so the default four numbers show as three boxes.
        std::vector<SW::BonusBoxInfo> groups = SW::DrawBonusBoxes(boxes);
        using enum SW::BonusBoxRewardType;
        Saved().ChangeWallet(SW::Currency::Ap, SW::GetGrantedReward(groups, Ap));
        Saved().ChangeWallet(SW::Currency::Gold, SW::GetGrantedReward(groups, Gold));
        Saved().ChangeWallet(SW::Currency::Ruby, SW::GetGrantedReward(groups, Ruby));
        // Saved before the popup opens, so the first share does not depend on how the popup
        // closes.
        SW::OffLineDataManager::Instance().SaveGameData();
        popup = SW::BonusBoxOpenPopupUI::CreatePopup();
        // The groups are moved away here, so the grants above have to be read from them first.
        closed = popup->Open(1, std::move(groups));
        StepSeconds(0.3f);
    }
    // What the popup answered as it closed, and whether an advertisement doubled it.
    std::optional<std::pair<Wallet, bool>> Reported() const {
        // An empty result means that the popup has not answered yet, which differs from an answer
        // with nothing won.
        if (!closed.IsGiven()) return std::nullopt;
        const auto& [ap, gold, ruby, doubled] = closed.Value();
        return std::pair(Wallet{ap, gold, ruby}, doubled);
    }
    void Reveal() {
        Click(kTapBox);
        StepUntilButton(kCollectBox);
    }
    void WatchToDouble() {
        Reveal();
        Click(kDoubleBox);
        support::WatchAd(Game());
        // Only two steps, so that the popup is still open and a test can act before it closes by
        // itself.
        Step(2);
    }

    static constexpr Wallet kContents{1, 30, 10};
    Ref<SW::BonusBoxOpenPopupUI> popup;
    engine::Answer<SW::BonusBoxOpenPopupUI::Outcome> closed;
};

TEST_F(BoxJourney, TheBoxesShowTheirSumAndHoldOnUntilTheyAreOpen) {
    EnterLobby();
    OpenBoxes();
    EXPECT_TRUE(Shows("x 3"));
    // The back key must not close boxes that are still shut, or there would be nothing left to
    // reveal.
    Game().Back();
    Reveal();
    StepSeconds(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+30", "+1", "+10"}));
    EXPECT_EQ(Wallet::Now(), before + kContents) << "as the run granted them";
}

TEST_F(BoxJourney, OnlyTheAdvertisementAddsToTheBoxesHoweverThePopupCloses) {
    const struct {
        const char* way;
        bool doubled;
        std::function<void()> act;
    } cases[] = {
        {"button", false,
         [this] {
             Reveal();
             Click(kCollectBox);
         }},
        {"back key, twice", false,
         [this] {
             Reveal();
             Game().Back();
             // The second close comes while the first is under way, and must not change the
             // payment or the answer.
             popup->ClosePopUp(false);
         }},
        {"forced, still shut", false, [this] { popup->ClosePopUp(true); }},
        {"skipped advertisement", false,
         [this] {
             Reveal();
             Click(kDoubleBox);
             support::SkipAd(Game());
             Click(kCollectBox);
         }},
        {"by itself, doubled", true, [this] { WatchToDouble(); }},
        {"back key, doubled", true,
         [this] {
             WatchToDouble();
             Game().Back();
         }},
    };
    EnterLobby();
    for (const auto& [way, doubled, act] : cases) {
        SCOPED_TRACE(way);
        support::WaitForAds(Game());
        // Read again for each case, since the case before has paid into the same wallet.
        before = Wallet::Now();
        OpenBoxes();
        act();
        StepSeconds(3);
        // A doubled box comes to 2 AP, 60 gold and 20 rubies, of which the popup itself adds only
        // the second half.
        const Wallet won = doubled ? kContents + kContents : kContents;
        EXPECT_FALSE(popup);
        EXPECT_EQ(Wallet::Now(), before + won);
        EXPECT_EQ(Reported(), std::pair(won, doubled));
    }
}

TEST_F(BoxJourney, TheSecondShareIsSavedAsTheAdvertisementPays) {
    EnterLobby();
    KillAt([this] {
        Restart();
        support::WaitForAds(Game());
        OpenBoxes();
        WatchToDouble();
        // With the popup still open at the kill, the second share cannot have been saved by its
        // closing.
        if (!popup) throw std::logic_error("the popup closed before the kill");
    });
    Restart();
    EXPECT_EQ(Wallet::Now(), before + kContents + kContents);
}

TEST_F(BoxJourney, UnknownBoxesOnlyOfferTheWayOut) {
    EnterLobby();
    OpenBoxes({99});
    Click(kCollectBox, 0, 1);
    EXPECT_EQ(Reported(), std::pair(Wallet{}, false));
    EXPECT_EQ(Wallet::Now(), before);
}

TEST_F(BoxJourney, TheLuckyBoxPaysAtOnceAndClosesOnlyByItself) {
    // Replaces the fixture's own preparation, so it has to be set before the lobby is entered.
    prepare = [] {
        support::OverrideTable("LuckyBoxReward", "Index,RewardAP,RewardGold,RewardRuby\nint,int,int,int\n1,0,50,2\n");
    };
    EnterLobby();
    const Wallet won{0, 50, 2};
    const engine::Answer<SW::LuckyBoxPopupUI::Outcome> boxClosed = SW::LuckyBoxPopupUI::CreatePopup()->Open();
    EXPECT_EQ(Wallet::Now(), before + won);

    Game().Back();
    // The back key was ignored if the popup still shows its rewards now. It closes by itself
    // between 3.9 and 4.5 seconds.
    StepSeconds(3.9f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"+50", "+2"}));
    StepSeconds(0.6f);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    ASSERT_TRUE(boxClosed.IsGiven());
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_EQ((Wallet{boxClosed.Value().ap, boxClosed.Value().gold, boxClosed.Value().ruby}), won);
    Restart();
    EXPECT_EQ(Wallet::Now(), before + won);
}

}  // namespace
