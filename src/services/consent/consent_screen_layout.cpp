/*
 * Builds the consent screen in code: the canvas, its animator, a background, and a panel with the
 * product name and a card. FillCard makes the texts, choices and buttons and hands their
 * references to the screen. ConsentScreen::OnWake and BackgroundView::OnWake use what is set here
 * after their components are added, so they must not run until the build is through.
 */
#include "engine/application.h"
#include "services/consent/consent_screen.h"
#include "ui/layout/layout.h"

namespace KestrelGames::Consent {
namespace {

using namespace ui;

constexpr float kConsentWidth = 640;
// Goes with Toggle::kKnobTravel: the knob's centre moves 24 from the middle and its half is 22,
// which reaches 46 of the track's 52. That leaves 6 at the end, the same as above and below, (56 -
// 44) / 2.
constexpr Vec2 kTrack{104, 56};
constexpr float kKnobSize = 44;
constexpr float kChoiceHeight = 84;

Ref<Toggle> ConsentToggle(std::string name) {
    // The box is 84 high and the track 56, so the toggle's object reaches 14 beyond the track
    // above and below.
    const Ref<Object> object = Named(std::move(name), Box(kTrack.x + theme::kSmallGap, kChoiceHeight));
    Put(object, Stretch(), Blocker());
    auto& toggle = object->Add<Toggle>();
    const Place track = AtCentre().Sized(kTrack.x, kTrack.y);
    // Both pills lie in the same place. Toggle shows one by turning the other's alpha to 0.
    toggle.offImage = Put(object, track, Pill(theme::kDisabled));
    toggle.onImage = Put(object, track, Pill(theme::kTeal));
    toggle.knob = ObjectOf(Put(object, AtCentre(), Icon(art::kDisc, kKnobSize)));
    return toggle;
}

// The row is handed back too, so that a caller can add more to it, as the policy choice does with
// its info button.
struct ConsentChoice {
    Row row;
    Ref<Toggle> toggle;
    TextRef caption;
};

// The caption starts empty and is filled by ConsentScreen::RefreshText.
ConsentChoice AddChoice(const Column& card, std::string name) {
    const Row row(card, {.gap = 14, .height = kChoiceHeight});
    return {row, row.Add(ConsentToggle(std::move(name))),
            row.AddGrowing(InAnyScript(Paragraph("", theme::kBody.Sized(26).Left())))};
}

// The screen's texts are in the device's language, which need not be the game's.
void FillCard(ConsentScreen& screen, const Column& card) {
    screen.Title = card.Add(InAnyScript(Label("", theme::kTitle.Sized(38).In(theme::kPlum))));
    screen.Message = card.Add(Sized(0, 390, InAnyScript(Paragraph("", theme::kBody.Sized(25)))));
    card.Add(Rule());

    const ConsentChoice ads = AddChoice(card, "PersonalizedAdsToggle");
    screen.PersonalizedAdsToggle = ads.toggle;
    screen.PersonalizedAds = ads.caption;
    const ConsentChoice policy = AddChoice(card, "PrivacyPolicyToggle");
    screen.PrivacyPolicyToggle = policy.toggle;
    screen.PrivacyPolicy = policy.caption;
    // Neither this button nor Play gets an action here; ConsentScreen::OnWake adds both.
    screen.PrivacyButton =
        policy.row.Add(IconButton(icon::kInfo, {}, {.size = 60, .face = theme::kSand, .ink = theme::kPlum})).button;

    card.Add(Box(0, theme::kSmallGap));
    const ButtonParts play = card.Add(PrimaryButton(Plain(), {}));
    // UpdatePlayButtonInteractable dims the button through this group and leaves its look alone
    // when there is none.
    play.object->Add<engine::CanvasGroup>();
    screen.PlayButton = play.button;
    screen.Play = InAnyScript(play.caption);
}

}  // namespace

Ref<ConsentScreen> BuildConsentScreen() {
    const Ref<Object> canvas = ScreenCanvas("ConsentScreen", theme::kPopupOrder);
    auto& screen = canvas->Add<ConsentScreen>();
    screen.PrivacyPolicyLink = engine::application::Settings().privacyPolicyUrl;

    auto& animator = canvas->Add<ConsentAnimator>();
    screen.PopupAnimator = animator;
    animator.content = Hidden(Group(canvas, "Content"));
    animator.content->Add<engine::CanvasGroup>();
    // The size of 1 by 1 only holds the place until BackgroundView::OnWake sets the real one.
    auto& background =
        Put(animator.content, AtCentre().Sized(1, 1), Blocker(theme::kWhite))->Owner().Add<BackgroundView>();
    background.TopColor = theme::kNight;
    background.BottomColor = theme::kViolet;

    // Inside the content, so that it fades with the rest, but an object of its own, so that it
    // slides while the background stays put.
    animator.panel = Group(animator.content, "Panel");
    Put(animator.panel, AtTop(-60), Glow(420, theme::kGold.WithAlpha(0.35f)));
    Put(animator.panel, AtTop(56), Icon(art::kGuitar, 170));
    screen.Name = Put(animator.panel, AtTop(230), InAnyScript(Label("", theme::kDisplay.OnDark())));

    const Column card(animator.panel, AtTop(340),
                      {.gap = theme::kSmallGap, .padding = All(theme::kLargeGap), .width = kConsentWidth});
    CardBehind(card, {.color = theme::kCream, .radius = theme::kPanelRadius, .lift = 1});
    FillCard(screen, card);
    return screen;
}

}  // namespace KestrelGames::Consent
