/*
 * Buys and earns in the lobby's shops: free rubies for watched advertisements, the layout of the
 * offers, and hearts for rubies or advertisements. Players are set up with exact amounts, so that
 * a price or a gain shows as a plain difference in the saved wallet. Advertisements need
 * WaitForAds before the click and a watch or a skip after it, and a skipped one pays nothing.
 */
#include "engine/resources.h"
#include "lobby/ruby_shop/shop_list.h"
#include "pages_fixture.h"

namespace pages {
namespace {

using Shops = PagesTest;

constexpr std::string_view kFreeRuby = "ShopItemUI::OnClickAdVideoPlay";
constexpr std::string_view kBuyAp = "APChargePopupUI::OnClickBuy";

TEST_F(Shops, FreeRubiesArePaidForWatchedAdvertisementsUntilTheDaysLast) {
    // One free offer is left for the day, so the first watched advertisement uses it up.
    StartOn(SW::BottomMenuType::BM_Shop, [](auto& player) { player.ADFreeRubyCount = 1; });
    const int rubies = Saved().Ruby();
    support::WaitForAds(Game());
    Click(kFreeRuby);
    support::SkipAd(Game());
    // No wait for the next advertisement here, so the click meets a shop with none ready.
    Click(kFreeRuby);
    Confirm("No ad is ready");
    EXPECT_EQ(Saved().Ruby(), rubies);

    support::WaitForAds(Game());
    Click(kFreeRuby);
    support::WatchAd(Game());
    EXPECT_EQ(Saved().Ruby(), rubies + 3);
    EXPECT_EQ(Count(kFreeRuby), 0);
    // The countdown stands at 13 hours and fifty-odd minutes, so the 14 hours added below carry
    // the clock past its end.
    EXPECT_TRUE(Shows("13:5"));

    Game().AdvanceClock(14 * 3600);
    StepSeconds(1.1f);
    EXPECT_EQ(Count(kFreeRuby), 1);
}

TEST_F(Shops, TheFreeOffersStandTwoToARow) {
    prepare = [] {
        // Offer 2 is not in use and offer 3 has another purchase type. That leaves 1, 4 and 5,
        // which fill one row of two and one of a single offer.
        Global<engine::Resources>().OverrideText(
            "CSVData/Shop",
            "Index,Use,ItemCodeName,ItemFileName,PurchaseType,EventType,ShopType,Count,Price\n"
            "int,bool,string,string,int,int,int,int,int\n"
            "1,TRUE,SHOP_ITEM_AD_RUBY,icon_shop_ruby_120,4,0,2,3,0\n"
            "2,FALSE,UNUSED,none,4,0,2,3,0\n"
            "3,TRUE,FOR_GOLD,none,2,0,2,3,9\n"
            "4,TRUE,SECOND,none,4,0,2,3,0\n"
            "5,TRUE,THIRD,none,4,0,2,3,0\n");
    };
    StartOn(SW::BottomMenuType::BM_Shop);
    std::vector<std::vector<int>> rows;
    for (const auto& row : Find<SW::ShopScrollController>()->_tableData) {
        rows.push_back(row.ItemList);
    }
    EXPECT_EQ(rows, (std::vector<std::vector<int>>{{1, 4}, {5}}));
    EXPECT_EQ(Count(kFreeRuby), 2);
}

TEST_F(Shops, OffersForAdvertisementsAreBlockedExactlyWhileOffline) {
    const auto setOnline = [this](bool online) {
        Game().Host().online = online;
        // Waits until the "Offline" notice agrees with the new state, as the game takes some
        // frames to notice it.
        StepUntil([online] { return Shows("Offline") != online; });
    };
    StartOn(SW::BottomMenuType::BM_Shop);
    setOnline(false);
    EXPECT_EQ(Count(kFreeRuby), 0);
    Click("MyAP::OnClickPlus");
    StepSeconds(0.3f);
    // Two of the three charges remain: the one paid by an advertisement is missing until the
    // connection returns.
    EXPECT_EQ(Count(kBuyAp), 2);
    setOnline(true);
    EXPECT_EQ(Count(kBuyAp), 3);
    Game().Back();
    StepSeconds(0.3f);
    EXPECT_EQ(Count(kFreeRuby), 1);
}

TEST_F(Shops, WithoutApAPlayButtonLeadsToTheApShopWhichSellsUpToTheMaximum) {
    StartOn(SW::BottomMenuType::BM_Music, [](auto& player) {
        player.Ap = 0;
        // Leaves exactly 3 rubies: too few for the charge at index 2, and just the price of the
        // one at index 1, which gives 10 hearts.
        player.ChangeWallet(SW::Currency::Ruby, 3 - player.Ruby());
    });
    Click("MusicListScrollItem::OnClickPlay");
    Confirm("out of hearts");
    Click(kBuyAp, 2);
    Confirm("Not enough rubies");
    Click(kBuyAp, 1);
    EXPECT_TRUE(Shows("10/20"));
    EXPECT_EQ(Saved().Ruby(), 0);

    // Each advertisement adds 5: 10 becomes 15, then 20, the maximum. The next attempt is turned
    // down and the count stays at 20.
    for (const char* charged : {"15/20", "20/20"}) {
        support::WaitForAds(Game());
        Click(kBuyAp, 0);
        support::WatchAd(Game());
        EXPECT_TRUE(Shows(charged));
    }
    Click(kBuyAp, 0);
    Confirm("already full");
    EXPECT_EQ(Saved().Ap, 20);
    EXPECT_THAT(Popups(), testing::ElementsAre("APChargePopupUI"));
}

// The shop's answers to a purchase come as toasts, however the purchase was paid.
TEST_F(Shops, APurchaseSaysWhatItGave) {
    StartOn(SW::BottomMenuType::BM_Shop, [](auto& player) {
        player.Ap = 0;
        player.ChangeWallet(SW::Currency::Ruby, 3 - player.Ruby());
    });
    support::WaitForAds(Game());
    Click(kFreeRuby);
    support::WatchAd(Game());
    // The toast may come some frames after the advertisement closes, so it is waited for.
    StepUntil([] { return Shows("You got rubies!"); });

    OpenPage(SW::BottomMenuType::BM_Music);
    Click("MusicListScrollItem::OnClickPlay");
    Confirm("out of hearts");
    Click(kBuyAp, 1);
    StepUntil([] { return Shows("Hearts added!"); });
}

}  // namespace
}  // namespace pages
