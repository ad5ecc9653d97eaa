/*
 * Covers the consent screen and the texts it shows: how text lines are parsed, which language is
 * chosen, whether each language is complete and fits, and what the player must accept. The parsing
 * test needs no game. The others start one, and those that need the screen let Open build it over
 * the lobby. Consent is checked again after a second Start, which shows that it was stored.
 */
#include "base/text/enum_names.h"
#include "engine/application.h"
#include "engine/core/build.h"
#include "services/consent/consent_screen.h"
#include "support/fixtures/journey_test.h"

namespace {

using namespace KestrelGames::Consent;
using namespace KestrelGames::Utils::Localization;

TEST(ConsentTexts, LinesSplitAtTheFirstMarkAndTheFirstOfACodeWins) {
    // Codes match without regard to case or spaces, so MYCODE repeats My Code and is ignored.
    // Lines with no mark, no code or no text add nothing, which leaves one entry. The text runs to
    // the line feed, so the carriage return stays in it.
    IdiomData idiom("en", "My Code~a~b\r\n\nMYCODE~second\nno mark\n~no code\nempty~\n");
    idiom.Add("my code~third");
    EXPECT_EQ(idiom.messageCodesToMessages.size(), 1);
    EXPECT_EQ(idiom.GetMessage(" mY co de"), "a~b\r");
    EXPECT_EQ(idiom.GetMessage("empty"), "?");
}

class Consent : public support::JourneyTest {
protected:
    // Builds the screen itself once the lobby has settled, then gives Show half a second. The
    // reference turns empty when the screen is destroyed, which the tests use to see it close.
    Ref<ConsentScreen> Open() {
        StepUntilScene("Lobby");
        StepSeconds(1);
        Ref<ConsentScreen> screen;
        engine::Build([&] { screen = BuildConsentScreen(); });
        screen->StartRoutine(screen->Show());
        StepSeconds(0.5f);
        return screen;
    }
};

TEST_F(Consent, TheLanguageIsTheStoredOneOrTheDevicesOrEnglish) {
    struct Case {
        const char *locale, *stored, *chosen;
    };
    // de_AT falls back to its language, pt_BR is found whole, and sv has no texts and so becomes
    // en. A stored fi beats the device's language, but a stored xx is unknown and is passed over.
    for (const Case& test : {Case{"de_AT", "", "de"},
                             {"pt_BR", "", "pt_BR"},
                             {"sv_SE", "", "en"},
                             {"de_DE", "fi", "fi"},
                             {"pt_PT", "xx", "pt_PT"}}) {
        setup.locale = platform::Locale::Parse(test.locale);
        Start();
        if (*test.stored) engine::application::Preferences().SetString("Language", test.stored);
        LocalizationManager::AddLocalization(ConsentScreen::kLocalizationFolder);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), test.chosen) << test.locale;
    }
    EXPECT_EQ(LocalizationManager::GetMessage("en", "CONSENT_TITLE"), "Before you play");
    EXPECT_EQ(LocalizationManager::GetMessage("xx", "CONSENT_TITLE"), "--localization error: language invalid--");
}

TEST_F(Consent, EveryLanguageHasAllItsTextsAndTheyFit) {
    StartWithPlayer();
    const Ref<ConsentScreen> screen = Open();
    for (const SupportedLanguages language : base::EnumValues<SupportedLanguages>()) {
        LocalizationManager::ForceLanguage(base::EnumName(language));
        ASSERT_EQ(LocalizationManager::CurrentLanguage(), base::EnumName(language));
        screen->RefreshText();
        Step(2);
        // A question mark is what GetMessage gives for a code without a text.
        EXPECT_FALSE(Shows("?")) << base::EnumName(language);
        for (const auto& shown : playtest::ShownTexts()) EXPECT_FALSE(shown.clipped) << shown.text;
        if (language == SupportedLanguages::ru) EXPECT_TRUE(Shows("ИГРАТЬ"));
    }
}

TEST_F(Consent, NeedsThePolicyAcceptedAndIsAskedOnlyOnce) {
    StartWithPlayer();
    Ref<ConsentScreen> screen = Open();
    Click("ConsentScreen::OnClick_PrivacyPolicy");
    EXPECT_EQ(Game().Host().openedAddresses, std::vector<std::string>{"https://strumwell.example/privacy"});

    Click("PrivacyPolicyToggle");
    // The policy toggle starts switched on, so the first click takes the acceptance back and
    // blocks the button, and the second restores it.
    EXPECT_FALSE(screen->PlayButton->IsInteractable());
    Click("PrivacyPolicyToggle");
    Click("PersonalizedAdsToggle");
    EXPECT_FALSE(ConsentScreen::AskedForConsent());
    Click("ConsentScreen::OnClick_Accept");
    StepUntil([&] { return !screen; }, 2);

    Start();
    // The toggle for personalized adverts was clicked too, but consent does not depend on it.
    EXPECT_TRUE(ConsentScreen::HasConsent());
    EXPECT_EQ(engine::application::Preferences().GetInt("first_boot"), 1);
    screen = Open();
    EXPECT_FALSE(Shows("Before you play"));
    // With the consent stored, the screen must close by itself, without a click.
    StepUntil([&] { return !screen; }, 1);
}

}  // namespace
