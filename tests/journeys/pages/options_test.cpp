/*
 * Works the options page as a player would: both language lists, the push switches, support and
 * rating, and the consent popup. Clicks go to named handlers, and the outcome is read from the
 * stored options, the screen's texts, the scheduled notifications or the addresses the host was
 * asked to open. Where a choice must outlast the session, the game is started again before the
 * check.
 */
#include "data/options/option_data_manager.h"
#include "lobby/language/language_select_pop.h"
#include "lobby/options/option_menu_item.h"
#include "lobby/rating/rate_app_popup_ui.h"
#include "pages_fixture.h"
#include "support/reading/notifications.h"

namespace pages {
namespace {

using SW::LanguageType;
using testing::ElementsAre;
using testing::IsEmpty;

class OptionsPage : public PagesTest {
protected:
    static SW::OptionDataManager& Stored() { return SW::OptionDataManager::Instance(); }
    void Throw(std::string_view handler) {
        Click(handler);
        // Gives the switch time to finish its slide, during which it ignores taps.
        StepSeconds(0.3f);
    }
    void ChooseLanguage(LanguageType language) {
        Click("OptionMenuItem::OnClickChangeLanguage");
        // The language's enum value serves as the index of its row, so the list must keep the
        // order of the enum.
        Click("LanguageChangePopupUI::ToggleValueChanged", static_cast<int>(language));
    }
};

TEST_F(OptionsPage, OnlyAConfirmedOtherLanguageReloadsTheLobbyAndIsKept) {
    StartOn(SW::BottomMenuType::BM_Option);
    ChooseLanguage(LanguageType::German);
    // Leaves the popup without confirming, so German is dropped.
    Game().Back();
    // English is the language in use, so confirming it must not reload: two seconds later the page
    // still stands there with its English text.
    ChooseLanguage(LanguageType::English);
    Click("LanguageChangePopupUI::OnClickConfirm");
    StepSeconds(2);
    EXPECT_TRUE(Shows("Cloud save"));

    ChooseLanguage(LanguageType::German);
    Click("LanguageChangePopupUI::OnClickConfirm");
    StepUntilScene("Loading");
    GoTo(SW::BottomMenuType::BM_Music);
    EXPECT_TRUE(Shows("Ode an die Freude"));
    // A fresh start shows that the language was stored.
    Start();
    GoTo(SW::BottomMenuType::BM_Option);
    EXPECT_TRUE(Shows("Deutsch"));
}

TEST_F(OptionsPage, ALanguageChangeDarkensAndLightensTheScreenOnlyByFades) {
    StartOn(SW::BottomMenuType::BM_Option);
    ChooseLanguage(LanguageType::German);
    Click("LanguageChangePopupUI::OnClickConfirm");
    ExpectOnlyFadesThrough({"Lobby", "Loading", "Lobby"});
}

TEST_F(OptionsPage, TheShortLanguageListAsksAndThenReloadsTheScene) {
    StartOn(SW::BottomMenuType::BM_Option);
    // The list is inactive until it is opened, so the search has to include inactive objects.
    const auto list = engine::SceneRoot().GetInChildren<SW::LanguageSelectPop>(/*includeInactive=*/true);
    list->Open();
    Click("LanguageScrollItem::OnClickLanguage", 2);
    Confirm("Change the language?");
    // The scene is called "Lobby" before and after the reload, so its name cannot tell when it
    // happened. The old list's handle can: it turns false when the scene is torn down.
    StepUntil([list] { return !list; });
    EXPECT_EQ(Stored().LanguageType(), LanguageType::ChineseSimplified);
    EXPECT_EQ(Game().Scene(), "Lobby");
}

TEST_F(OptionsPage, NightNewsFollowTheMasterSwitchAndRemindersAreCancelledAtOnce) {
    StartOn(SW::BottomMenuType::BM_Option);
    const auto page = Find<SW::OptionMenuItem>();
    const auto night = [page] { return page->_nightPushToggle->_skeleton->Current(); };
    Throw("OptionMenuItem::OnClickNightPushAllow");
    EXPECT_EQ(night(), "on");
    // The master switch goes off here and takes the night switch with it; the tap on the night
    // switch that follows changes nothing.
    Throw("OptionMenuItem::OnClickMasterPushAllow");
    Throw("OptionMenuItem::OnClickNightPushAllow");
    EXPECT_EQ(night(), "off");

    Game().Background();
    Game().Foreground();
    // Going to the background and back has left reminders scheduled. Without this check the empty
    // list at the end would prove nothing.
    ASSERT_THAT(support::ScheduledNotifications(), Not(IsEmpty()));
    Click("OptionMenuItem::OnClickLocalPushAllow");
    // While the switch slides, a tap counts for nothing.
    Game().Click("OptionMenuItem::OnClickLocalPushAllow");
    EXPECT_FALSE(Stored().LocalPush());
    EXPECT_THAT(support::ScheduledNotifications(), IsEmpty());
}

TEST_F(OptionsPage, SupportAndRatingOpenTheirAddressesAndOnlyARatingIsRemembered) {
    StartOn(SW::BottomMenuType::BM_Option);
    Click("OptionMenuItem::OnClickBtn_CustomerCenter");
    SW::RateAppPopupUI::CreatePopup()->Open();
    Click("RateAppPopupUI::OnClickClose");
    EXPECT_FALSE(Stored().RateApp());
    // Lets the first popup close before the next one is made.
    StepSeconds(0.3f);
    SW::RateAppPopupUI::CreatePopup()->Open();
    Click("RateAppPopupUI::OnClickRateApp");
    EXPECT_TRUE(Stored().RateApp());
    // Two addresses in the order of the clicks; closing the rating popup opened none.
    EXPECT_THAT(Game().Host().openedAddresses,
                ElementsAre(testing::MatchesRegex("mailto:support@strumwell.example\\?subject=[^ &]+&body=[^ &]+BUILD"),
                            "https://store.example/strumwell"));
}

TEST_F(OptionsPage, OnlyThePrivacyBoxEndsTheConsentPopup) {
    setup.locale.language = "ko";
    Start();
    for (const std::string handler : {"TosMerge", "NightPush", "TosMergeDetails", "PrivacySummaryDetails", "Close"}) {
        Click("PublisherPolicyUI::OnClick" + handler);
    }
    Confirm("동의");
    // Ticking the other boxes does not bring up a confirm button, and the two details links
    // account for both opened addresses.
    EXPECT_EQ(Count("PublisherPolicyUI::OnClickConfirm"), 0);
    EXPECT_THAT(Popups(), ElementsAre("PublisherPolicyUI"));
    EXPECT_THAT(Game().Host().openedAddresses,
                ElementsAre("https://strumwell.example/terms", "https://strumwell.example/privacy"));
    EXPECT_FALSE(Stored().CheckPolicy());

    // This one box is enough to end the popup, store the consent and let the game go on to the
    // lobby.
    Click("PublisherPolicyUI::OnClickPrivacySummary");
    StepUntilScene("Lobby");
    EXPECT_TRUE(Stored().CheckPolicy());
}

}  // namespace
}  // namespace pages
