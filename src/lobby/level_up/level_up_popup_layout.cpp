/*
 * Builds the level-up popup, whose two pages share one stage: first the rewards, then the new
 * songs. The medal, the wallet bar and both pages are made once and stored in the popup, which
 * shows and hides them as it goes. The wallet bar has to come before the reward page, because the
 * rising amounts hang from its widgets.
 */
#include "lobby/level_up/level_up_new_music_info_item.h"
#include "lobby/level_up/level_up_popup_ui.h"
#include "lobby/songs/song_card.h"
#include "lobby/wallet/top_bar.h"
#include "ui/layout/layout.h"
#include "ui/widgets/celebration.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kMedalY = 250;
constexpr float kChoiceWidth = 460;
// The lowest choice leaves room beneath it for a toast.
constexpr float kChoiceFoot = 120;
constexpr float kRowWidth = 672;
// Just off the right edge.
constexpr float kRowStartX = 720;

Ref<LevelUpNewMusicInfoItem> BuildNewMusicRow() {
    auto& row = Named("NewMusic", Box(kRowWidth, kSongCardHeight))->Add<LevelUpNewMusicInfoItem>();
    // Only this inner group slides. The row itself keeps its place in the list's column.
    row._appearGroup = Group(row, "Slide");
    // The row is 672 wide, so a shift of 720 puts the card 48 past its own place. It slides back
    // to the default end position, zero.
    row._appearStartPosition = {kRowStartX, 0, 0};
    row._appearTime = 0.35f;
    row._card =
        Put(row._appearGroup, Stretch(), BuildSongCard({.play = BIND(row, LevelUpNewMusicInfoItem::OnClickPlay)}));
    return row;
}

void AddMedal(LevelUpPopupUI& popup, Node panel) {
    Put(panel, AtCentre(0, kMedalY), Halo(1000));
    const Ref<engine::Skeleton> badge = Put(panel, AtCentre(0, kMedalY), Figure("level_up/badge", Vec2(300)));
    popup._groupSkeleton = badge;
    // Holds the level and the banner, so that the second page can hide both while the badge goes
    // on playing.
    popup._window = Group(badge, "Captions");
    popup._levelText = Put(popup._window, AtCentre().Sized(160, 150), Label("", theme::kScore.OnDark()));
    // Ties the number to the figure's medal, so that it follows the animation.
    badge->Attach("medal", ObjectOf(popup._levelText));

    const Ref<Object> banner = Put(popup._window, AtCentre(), Box(410, 70));
    Put(banner, AtCentre(0, 12).Sized(410, 70), LocalisedLabel("LEVEL_UP_TITLE", theme::kDisplay.Sized(52).OnDark()));
    badge->Attach("banner", banner);
}

// The "+N" stands under the wallet widget that it rises into.
LevelUpPopupUI::RewardParts RewardCard(const Row& cards, std::string_view picture, Node walletWidget) {
    const CardParts card = cards.Add(Card({.width = 220, .height = 220, .color = theme::kCream, .lift = 1}));
    Put(card, AtCentre(0, 30), Glow(210));
    Put(card, AtCentre(0, 30), Icon(picture, 112));
    const TextRef amount = Put(card, AtBottom(20).Inset(theme::kGap), Label("", theme::kTitle));

    // Hangs from the wallet widget and not from the card, 92 below the widget's centre.
    const Ref<Object> start = Put(walletWidget, AtCentre(0, -92), Box(180, 56));
    // The mover has a parent of its own, so its local zero is the starting point. The popup resets
    // it to zero before each rise.
    const Ref<Object> mover = Group(start, "Mover");
    return {card.object, amount, mover, Put(mover, Stretch(), Label("", theme::kTitle.OnDark().In(theme::kGold)))};
}

// Needs `_myGold` and `_myAP` to be set already.
void AddRewardPage(LevelUpPopupUI& popup, Node panel) {
    popup._rewardGroup = Group(panel, "Rewards");
    const Row cards(popup._rewardGroup, AtCentre(0, -150), {.height = 220});
    popup._coin = RewardCard(cards, art::kGold, popup._myGold);
    popup._ap = RewardCard(cards, art::kHeart, popup._myAP);
    Put(popup._rewardGroup, AtCentre(0, kMedalY), Confetti());
    // This button and the next belong to the panel, not to `_rewardGroup`, so hiding the group
    // does not hide them and the popup switches each by itself.
    popup._adButton =
        ObjectOf(Put(panel, AtBottom(240),
                     RewardButton("REWARD_DOUBLE", BIND(popup, LevelUpPopupUI::OnClickAD), {.width = kChoiceWidth})));
    popup._closeButton = ObjectOf(
        Put(panel, AtBottom(kChoiceFoot),
            PrimaryButton("REWARD_COLLECT", BIND(popup, LevelUpPopupUI::OnClickClose), {.width = kChoiceWidth})));
}

void AddNewMusicPage(LevelUpPopupUI& popup, Node panel) {
    const Ref<Object> page = popup._newMusicGroup = Group(panel, "NewMusic");
    popup._newMusicTitle = ObjectOf(Put(page, AtCentre(0, 150).Inset(theme::kLargeGap),
                                        LocalisedLabel("LEVEL_UP_NEW_SONGS", theme::kTitle.Sized(48).OnDark())));
    // Even three rows leave Continue standing apart from them.
    popup._musicListParent = Column(page, AtCentre(0, -140), {.gap = 14, .align = align::kTop, .height = 470}).object;
    // A template instead of finished rows, because the number of songs differs from level to
    // level.
    popup._musicItemTemplate = engine::TemplateOf(BuildNewMusicRow);
    // Stands at the same height as the collect button of the first page, which is hidden by the
    // time this one appears.
    popup._nextButton = ObjectOf(
        Put(page, AtBottom(kChoiceFoot),
            SecondaryButton("REWARD_CONTINUE", BIND(popup, LevelUpPopupUI::OnClickNext), {.width = kChoiceWidth})));
}

}  // namespace

Ref<LevelUpPopupUI> BuildLevelUpPopup() {
    auto [popup, panel] = StageFrame<LevelUpPopupUI>();
    AddMedal(*popup, panel);
    // Comes before AddRewardPage, which reads the widgets stored just below.
    const TopBarParts bar = BuildTopBar(panel, MyApLocation::LevelUpPop);
    popup->_myLevel = bar.level;
    popup->_myGold = bar.gold;
    popup->_myAP = bar.ap;
    AddRewardPage(*popup, panel);
    AddNewMusicPage(*popup, panel);
    return popup;
}

}  // namespace SW
