/*
 * Runs the consent popup up to its own destruction. OnWake fills in the texts and wires the
 * widgets, Show raises the panel and waits for OnGivenConsent, and OnClick_Accept stores the
 * answer and fires that signal. The signal belongs to the program and not to one screen, so firing
 * it from elsewhere also ends a waiting Show.
 */
#include "services/consent/consent_screen.h"

#include <locale>
#include <utility>

#include "base/text/format.h"
#include "base/text/utf8.h"
#include "engine/application.h"
#include "engine/core/answer.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/tween/tween.h"

namespace KestrelGames::Consent {
namespace {

namespace messages = Utils::Localization::LocalizationManager;

// Shared by all consent screens, so listeners of the signal need no screen to exist.
struct ConsentStatics {
    Signal<bool> onGivenConsent;
    bool addedLocalization = false;
};

// Of any script, and whatever the user's locale.
std::string UpperCase(std::string_view text) {
    const std::locale unicode("C.UTF-8");
    // Decoded first, because toupper takes one character at a time and a letter outside ASCII
    // fills several bytes in UTF-8.
    std::u32string letters = base::ToCodePoints(text);
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));
    return base::ToUtf8(letters);
}

}  // namespace

bool ConsentScreen::AskedForConsent() {
    return engine::application::Preferences().Has(CONSENT_PREF_KEY);
}

bool ConsentScreen::HasConsent() {
    return engine::application::Preferences().GetInt(CONSENT_PREF_KEY) == 1;
}

void ConsentScreen::SetHasConsent(bool hasConsent) {
    // A refusal is stored as 0, so AskedForConsent is true after it while HasConsent is false, and
    // Show does not ask again.
    engine::application::Preferences().SetInt(CONSENT_PREF_KEY, hasConsent ? 1 : 0);
}

Signal<bool>& ConsentScreen::OnGivenConsent() {
    return Global<ConsentStatics>().onGivenConsent;
}

void ConsentScreen::OnWake() {
    // The exchange gives the old flag: false for the first screen, which loads the folder, and
    // true for later ones. It comes before RefreshText, which needs the messages.
    if (!std::exchange(Global<ConsentStatics>().addedLocalization, true))
        messages::AddLocalization(kLocalizationFolder);
    RefreshText();
    if (Owner().Parent()) Owner().SetParentKeepingWorld({});
    Owner().KeepAcrossScenes();

    PrivacyButton->clicked.Add(BIND(this, ConsentScreen::OnClick_PrivacyPolicy));
    PlayButton->clicked.Add(BIND(this, ConsentScreen::OnClick_Accept));
    PersonalizedAdsToggle->Initialized(true);
    PrivacyPolicyToggle->Initialized(true);
    // Initialized fires no signal, so the Play button is brought in line by hand here.
    UpdatePlayButtonInteractable(PrivacyPolicyToggle->ToggleValue);
    PrivacyPolicyToggle->onValueChanged.Add(BIND(this, ConsentScreen::UpdatePlayButtonInteractable));
}

void ConsentScreen::RefreshText() const {
    using messages::GetMessage;
    Title->SetText(GetMessage("CONSENT_TITLE"));
    Name->SetText(std::string(engine::application::kProductName));
    PersonalizedAds->SetText(GetMessage("CONSENT_TOGGLE_1"));
    PrivacyPolicy->SetText(GetMessage("CONSENT_TOGGLE_3"));
    Play->SetText(UpperCase(GetMessage("CONSENT_PLAY")));
    Message->SetText(base::Format("{0}\r\n\r\n{1}\r\n\r\n{2}\r\n{3,12}", GetMessage("CONSENT_MSG_L1"),
                                  GetMessage("CONSENT_MSG_L2"), GetMessage("CONSENT_MSG_L3"), ""));
}

Routine ConsentScreen::Show() {
    co_await NextFrame();
    if (AskedForConsent()) {
        co_await Hide();
        co_return;
    }
    const engine::Answer<bool> answered;
    // Kept in a variable, because Remove needs the same callback that Add was given. The signal
    // outlives the screen and would otherwise gather one listener per showing.
    const Callback<bool> listener = Tie(this, answered.Taking());
    OnGivenConsent().Add(listener);
    PopupAnimator->SetBool(ANIM_COSENT_SHOW, true);
    co_await answered.Given();
    OnGivenConsent().Remove(listener);
    PopupAnimator->SetBool(ANIM_COSENT_SHOW, false);
    // Leaves time for the fade of 0.35 seconds. With the 0.5 of DestroySoon the screen goes about
    // 1.85 seconds after the answer.
    co_await Seconds(1.35f);
    DestroySoon();
}

Routine ConsentScreen::Hide() {
    PopupAnimator->SetTrigger(ANIM_HIDE);
    co_await Seconds(0.35f);
    DestroySoon();
}

void ConsentScreen::DestroySoon() {
    // Unscaled, so that the screen also goes while the time scale is 0.
    engine::tween::After(Owner(), 0.5f, Tie(this, [this] { Owner().Destroy(); })).Unscaled();
}

void ConsentScreen::OnClick_PrivacyPolicy() const {
    engine::application::OpenAddress(PrivacyPolicyLink);
}

void ConsentScreen::OnClick_Accept() {
    // Stored before the signal, so that a listener which asks HasConsent already gets true.
    SetHasConsent(true);
    OnGivenConsent()(true);
    engine::application::Preferences().SetInt("first_boot", 1);
}

void ConsentScreen::UpdatePlayButtonInteractable(bool value) const {
    constexpr float kUnusableAlpha = 0.35f;
    PlayButton->interactable = value;
    if (const auto group = PlayButton->Owner().Get<engine::CanvasGroup>()) group->alpha = value ? 1 : kUnusableAlpha;
}

}  // namespace KestrelGames::Consent
