/*
 * Builds the result screen and fills the references through which IngameResultUI later shows,
 * hides and moves its parts. Each helper adds one region to the screen and stores what it made;
 * parts that slide in are wrapped by SlidingIn, and the movers are kept for the opening sequence.
 * Many parts start hidden because that sequence brings them out in turn. BuildIngameResultUI fixes
 * the order of the regions and ends with the blocker that covers them.
 */
#include "engine/draw/canvas/canvas.h"
#include "lobby/shop/ap_charge_popup_ui.h"
#include "lobby/wallet/my_goods.h"
#include "lobby/wallet/top_bar.h"
#include "play/result/ingame_result_ui.h"
#include "play/result/result_card_layout.h"
#include "play/scene/screen_order.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"

namespace SW {
namespace {

using namespace ui;

// From the top of the screen.
constexpr float kTitleTop = 130;
constexpr float kRankTop = 228;
// The rank's box ends at 228 + 240 = 468, which leaves 10 above the card.
constexpr float kCardTop = 478;
constexpr float kIconsTop = 906;

// Leaves room beneath the ways on for a toast.
constexpr float kWaysBottom = 124;
// Shared by the rank and the bravo figure, which also have the same top, so they fill the same
// area.
constexpr Vec2 kRankSize{480, 240};
constexpr float kRoundButton = 80;
constexpr float kFreeRubyWidth = 142;

void AddRank(IngameResultUI& result) {
    const Ref<Object> stage = Put(result, AtTop(kRankTop), Box(kRankSize.x, kRankSize.y));
    // Far wider than the box of 480, so the rays spread out behind the rank on all sides.
    Put(stage, AtCentre(), Rays(1100, theme::kWhite.WithAlpha(0.12f)));
    result._resultRankSkeleton = Put(stage, AtCentre(), Hidden(Figure("result/rank", kRankSize)));
    const IconTextParts speedUp = Put(stage, AtCentre(), PriceTag(icon::kBolt, "", theme::kDisplay.OnDark()));
    // The tag shares the rank's centre. Init switches the whole group off, so it stays out of
    // sight until something turns it on.
    result._speedUpGroup = speedUp.object;
    result._speedUpText = speedUp.text;

    result._titleText = Put(result, AtTop(kTitleTop).Inset(40), Hidden(Label("", theme::kTitle.OnDark())));
    // A child of the title, hung 42 below it, so it appears and moves with the title and needs no
    // hiding of its own.
    result._artistText = Put(result._titleText, AtBottom(-42), Label("", theme::kBody.Sized(27).In(theme::kLavender)));
}

void AddBravo(IngameResultUI& result) {
    result._bravoSkeleton = Put(result, AtTop(kRankTop), Hidden(Figure("result/bravo", kRankSize)));
    const TextRef word = LocalisedLabel("RESULT_BRAVO", theme::kDisplay.Sized(52).OnDark());
    // The word is tied to the figure's "banner", so that name has to exist in the figure.
    result._bravoSkeleton->Attach("banner", ObjectOf(Put(result._bravoSkeleton, AtCentre().Sized(290, 72), word)));
}

// A strip across the screen that rises from below it at the end of the sequence.
Ref<Object> RisingStrip(IngameResultUI& result, const Place& place, float height) {
    const Ref<Object> strip = Put(result, place, Box(0, height));
    // The strips are stored in the order they are built: song buttons first, then the ways out.
    // Both start 340 lower.
    result._lastAppearMoveObject.push_back(SlidingIn(strip, {0, -340}));
    return strip;
}

// Beside the round buttons, and centred with them.
void AddFreeRuby(IngameResultUI& result, const Row& icons) {
    // The slot holds the offer's room in the row, and only the offer inside it slides, from 240 to
    // the right. The slot is as tall as the round buttons, so the lower offer is centred against
    // them.
    const Ref<Object> slot = result._adFreeRubySlot = icons.Add(Box(kFreeRubyWidth, kRoundButton));
    const ButtonParts offer = Put(slot, AtCentre(),
                                  RewardButton({}, BIND(result, IngameResultUI::OnClickFreeAdReward),
                                               {.width = kFreeRubyWidth, .height = theme::kSmallButtonHeight}));
    // The ruby stands in for a caption.
    Hidden(offer.caption);
    // Placed under the same parent as the button's own icon, so the two are laid out together.
    Icon(art::kRuby, 44)->Owner().SetParent(offer.icon->Owner().Parent());
    result._adFreeRubyAppearMoveObject = SlidingIn(offer, {240, 0});
}

void AddSongButtons(IngameResultUI& result) {
    const Row icons(RisingStrip(result, AtTop(kIconsTop), kRoundButton), {.gap = 24});
    // One box holds both hearts on the same spot. UpdateLikeBtnUI shows one of them at a time,
    // while Init can remove the pair through the box.
    const Ref<Object> like = result._LikeButtonObj = icons.Add(Box(kRoundButton, kRoundButton));
    // Both hearts share this action, since OnClickLike works out the new state from _isLike.
    const Action toggle = BIND(result, IngameResultUI::OnClickLike);
    result._likeOffBtnObject = Put(like, AtCentre(), IconButton(icon::kHeart, toggle)).object;
    result._likeOnBtnObject =
        Put(like, AtCentre(), IconButton(icon::kHeart, toggle, {.face = theme::kWhite, .ink = theme::kCoral})).object;
    icons.Add(IconButton(icon::kRanking, BIND(result, IngameResultUI::OnClickMusicRanking)));
    icons.Add(IconButton(icon::kShare, BIND(result, IngameResultUI::OnClickShare)));
    AddFreeRuby(result, icons);
}

// Stands where the ways out will come, as the way on without the advertisement.
void AddCollect(IngameResultUI& result) {
    const Action collect = BIND(result, IngameResultUI::OnClickClearBonusAdClose);
    // ClosePopUp checks whether this button is active to decide if the back key should collect, so
    // its visibility is also a state of the screen.
    result._clearBonusGoldAdCloseBtnObject =
        Put(result, AtBottom(kWaysBottom), Hidden(PrimaryButton("REWARD_COLLECT", collect, {.width = 360}))).object;
}

void AddWaysOut(IngameResultUI& result) {
    const Row ways(RisingStrip(result, AtBottom(kWaysBottom), theme::kButtonHeight), {.padding = Sides(50)});
    result._lobbyIconImage = ways.Add(SecondaryButton("RUN_HOME", BIND(result, IngameResultUI::OnClickLobby),
                                                      {.icon = icon::kHome, .width = 240}))
                                 .icon;
    // The button starts with the home icon; these are kept for replacing it, with home at 0 and
    // options at 3.
    for (const std::string_view tab : {icon::kHome, icon::kMusic, icon::kShop, icon::kOptions}) {
        result._lobbyIconSprites.push_back(engine::LoadSprite(tab));
    }

    // Used by both retry buttons below. OnClickRestart looks at the run itself to choose between
    // spending AP and showing an advertisement.
    const Action restart = BIND(result, IngameResultUI::OnClickRestart);
    const Action next = BIND(result, IngameResultUI::OnClickNextStage);
    // Retry and next song both stretch over this one box, so they cover each other and only one
    // should be active.
    const Ref<Object> play = result._RestartObj = ways.Add(Box());
    result._reStartBtnObject = Put(play, Stretch(), PrimaryButton("RUN_RETRY", restart, {.icon = icon::kRetry})).object;
    result._nextStageBtnObject =
        Put(play, Stretch(), PrimaryButton("RESULT_NEXT_SONG", next, {.icon = icon::kPlay})).object;
    result._HighLightPlayObj = ways.Add(RewardButton("RUN_RETRY", restart)).object;
}

void AddWallet(IngameResultUI& result) {
    const TopBarParts bar = BuildTopBar(result.Owner(), MyApLocation::IngameResult);
    // The bar moves as a whole and starts two of its heights above its place, well clear of the
    // edge.
    result._topAppearMoveObject = SlidingIn(bar, {0, 2 * theme::kTopBarHeight});
    result._myLevels.push_back(bar.level);
    result._myAp = bar.ap;
    result._myGold = bar.gold;
    result._myRuby = bar.ruby;
    const Place under = AtBottom(-82);
    // Each counter hangs from its own wallet widget, 82 beneath it, and so travels with the bar.
    result._getApText = GainCounterOn(bar.ap, under, theme::kCoral);
    result._getGoldText = GainCounterOn(bar.gold, under, theme::kGold);
    result._getRubyText = GainCounterOn(bar.ruby, under, theme::kWhite);
    result._profileRawImg = Put(bar.level, Stretch(), Hidden(Picture(icon::kPerson)));

    engine::NewObject("MyGoods").Add<MyGoods>();
    BuildAPChargePopup();
}

}  // namespace

Ref<IngameResultUI> BuildIngameResultUI() {
    const Ref<Object> screen = Hidden(ScreenCanvas("IngameResultUI", screen_order::kResult));
    // Init fades the screen through this group and expects it on the same object as
    // IngameResultUI.
    screen->Add<engine::CanvasGroup>();
    auto& result = screen->Add<IngameResultUI>();
    // The backdrop takes presses, so that those which miss a button do not reach what lies under
    // the screen.
    DuskBackdrop(screen)->hitTarget = true;
    AddRank(result);
    AddResultCard(result, AtTop(kCardTop));
    AddSongButtons(result);
    AddCollect(result);
    AddWaysOut(result);
    AddBravo(result);
    AddWallet(result);
    // Added after every region so that it lies over them all; BlockInput switches it to hold back
    // presses.
    result._frontRaycasterObject = ObjectOf(Put(screen, Stretch(), Blocker()));
    return result;
}

}  // namespace SW
