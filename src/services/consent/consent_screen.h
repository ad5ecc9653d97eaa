// A self-contained screen that asks for consent to advertising. No flow of the game shows it; the gallery does.
//
//     engine::Build([&] { screen = BuildConsentScreen(); });
//     co_await screen->Show();
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "services/consent/consent_widgets.h"
#include "services/consent/localization_manager.h"

namespace KestrelGames::Consent {

class ConsentScreen : public Component {
public:
    static constexpr std::string_view CONSENT_PREF_KEY = "ads-consent";
    static constexpr std::string_view ANIM_HIDE = ConsentAnimator::kHide;
    static constexpr std::string_view ANIM_COSENT_SHOW = ConsentAnimator::kShown;
    static constexpr std::string_view kLocalizationFolder = "ConsentScreen Localization";
    static constexpr bool ConsentScreenEnabled = true;

    static bool AskedForConsent();
    static bool HasConsent();
    static void SetHasConsent(bool hasConsent);
    static Signal<bool>& OnGivenConsent();

    // Waits for the player, unless consent was asked for before. Both end by destroying the screen.
    Routine Show();
    Routine Hide();

    void OnClick_PrivacyPolicy() const;
    // Consent is stored whatever the personalised-ads toggle says.
    void OnClick_Accept();
    void UpdatePlayButtonInteractable(bool value) const;
    void RefreshText() const;

    void OnWake() override;

    Ref<ConsentAnimator> PopupAnimator;
    Ref<engine::Button> PrivacyButton, PlayButton;
    Ref<Toggle> PersonalizedAdsToggle, PrivacyPolicyToggle;
    Ref<engine::Text> Title, Name, Message, PersonalizedAds, PrivacyPolicy, Play;
    std::string PrivacyPolicyLink;
    // Nothing reads it.
    Utils::Localization::SupportedLanguages Language{};

private:
    void DestroySoon();
};

Ref<ConsentScreen> BuildConsentScreen();

}  // namespace KestrelGames::Consent
