/*
 * Builds the house card on a canvas of its own and hands its moving parts to AdCard. The helpers
 * sort objects into _whileCounting and _whenWatched, and AdCard::CountDown later hides the first
 * group and shows the second. Whatever belongs to the second group is therefore created hidden.
 * The kind of the advertisement changes only the footer.
 */
#include <array>
#include <string_view>

#include "engine/application.h"
#include "engine/core/build.h"
#include "services/ads/card/ad_card.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

struct Tip {
    std::string_view picture;
    const char* text;
};

constexpr std::array kTips{Tip{art::kStar, "AD_CARD_TIP_LONG"}, Tip{art::kHeart, "AD_CARD_TIP_HEARTS"},
                           Tip{art::kCrown, "AD_CARD_TIP_CROWNS"}, Tip{art::kPiano, "AD_CARD_TIP_KEYS"}};

// The tips take turns.
struct CardsShown {
    // Taken modulo the number of tips: with four tips, counts 0 to 3 go through them in order and
    // count 4 gives 4 % 4 = 0, the star again.
    std::size_t count = 0;
};

void AddTopBar(AdCard& card, Node screen) {
    const GaugeParts ring =
        Put(screen, AtTopLeft(theme::kMargin, theme::kMargin), RingGauge(80, theme::kGold, theme::kGlass));
    card._ring = ring.fill;
    card._secondsText = Put(ring, AtCentre(), Label("", theme::kHeading.OnDark()));
    // The seconds and the check mark share the centre of the ring, so they must be in opposite
    // groups.
    card._whileCounting.push_back(ObjectOf(card._secondsText));
    card._whenWatched.push_back(ObjectOf(Put(ring, AtCentre(), Hidden(Icon(icon::kCheck, 40)))));

    Put(screen, AtTop(44).Inset(130), LocalisedLabel("AD_CARD_STAND_IN", theme::kDetail.In(theme::kLavender)));
    // In neither group, so it can be used during the count-down too. The card then reports closed
    // without having reported watched.
    Put(screen, AtTopRight(theme::kMargin, theme::kMargin), IconButton(icon::kClose, BIND(card, AdCard::Close)));
}

void AddPoster(Node screen, const Tip& tip) {
    Put(screen, AtCentre(0, 280), Rays(760));
    Put(screen, AtCentre(0, 280), Figure("common/guitar", {360, 360}, "idle", 2))->unscaled = true;
    Put(screen, AtCentre(0, 20).Inset(60),
        Label(std::string(engine::application::kProductName), theme::kDisplay.Sized(76).OnDark()));

    const CardParts panel = Put(screen, AtCentre(0, -220), Card({620, 270, theme::kCream, theme::kPanelRadius, 1}));
    Put(panel, AtTop(-22), Badge("AD_CARD_TIP", 220));
    Put(panel, AtLeft(36, -6), Icon(tip.picture, 120));
    Put(panel, Stretch({184, 32, 44, 28}), LocalisedParagraph(tip.text, theme::kBody.Left()));
}

// The hint and the button take the same place at the bottom, one during the count-down and one
// after it. An interstitial has no hint, so that place stays empty until the button appears.
void AddFooter(AdCard& card, Node screen, sdk::AdKind kind) {
    const bool isRewarded = kind == sdk::AdKind::Rewarded;
    if (isRewarded) {
        const auto hint = LocalisedParagraph("AD_CARD_WATCH_TO_END", theme::kBody.OnDark());
        card._whileCounting.push_back(ObjectOf(Put(screen, AtBottom(100).Sized(600, 96), hint)));
    }
    const ButtonParts onward =
        isRewarded ? PrimaryButton("AD_CARD_COLLECT", BIND(card, AdCard::Close), {.icon = art::kGift, .width = 460})
                   : PrimaryButton("AD_CARD_CONTINUE", BIND(card, AdCard::Close), {.width = 460});
    card._whenWatched.push_back(ObjectOf(Put(screen, AtBottom(100), Hidden(onward))));
}

}  // namespace

void ShowAdCard(const sdk::HouseAd& ad) {
    // The lambda refers to `ad`, so it has to run before ShowAdCard returns. AdCard takes its own
    // copy, which lasts as long as the card.
    engine::Build([&ad] {
        const Ref<Object> screen = ScreenCanvas("AdCard", theme::kAdvertisementOrder);
        auto& card = screen->Add<AdCard>(ad);
        Put(screen, Stretch(), Blocker());
        DuskBackdrop(screen);
        AddPoster(screen, kTips[Global<CardsShown>().count++ % kTips.size()]);
        AddTopBar(card, screen);
        AddFooter(card, screen, ad.kind);
    });
}

}  // namespace SW
