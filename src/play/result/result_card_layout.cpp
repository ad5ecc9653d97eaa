/*
 * Builds the result card and hands the widgets that the opening sequence drives to the fields of
 * IngameResultUI. AddResultCard places the card, then lets the score, the level and the last row
 * add their parts to it. The last row is a single masked slot: the best score lies at the bottom,
 * and the offers are stacked over it, out of sight until the sequence calls for them. The buttons
 * are bound to the result object's own click methods.
 */
#include "play/result/result_card_layout.h"

#include "engine/draw/canvas/canvas.h"
#include "lobby/wallet/my_level.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"

namespace SW {
namespace {

using namespace ui;

// The rows are placed by hand within this height. The level row ends at 208 + 54 = 262 and the
// last row begins at 400 - 24 - 100 = 276, which leaves 14 between them.
constexpr Vec2 kCardSize{620, 400};
constexpr float kCardSides = 48;
constexpr float kOfferHeight = 100;
constexpr float kOfferInset = 24;
// The inset counts on both sides: 620 - 2 * 24 = 572 wide.
constexpr Vec2 kOfferSize{kCardSize.x - 2 * kOfferInset, kOfferHeight};
constexpr ButtonOptions kOfferButton{.width = 232, .height = theme::kSmallButtonHeight};
// The badge rests for this many frames between two glints.
constexpr int kBadgeRestFrames = 18;

void AddScore(IngameResultUI& result, Node card) {
    result._scoreText = Put(card, AtTop(34).Inset(kCardSides), Hidden(CountingLabel(theme::kScore)));
    result._scoreText->_animationTime = 0.6f;
    result._scoreText->_useComma = false;

    // A reference to the screen's own list, so the resting frames become part of the loop that
    // SpriteAnimation plays. At 0.05 s a frame, 18 of them hold the badge still for 0.9 s.
    std::vector<engine::SpriteRef>& frames = result._newRecordSprites = engine::LoadSprites("result/new_record");
    frames.insert(frames.end(), kBadgeRestFrames, frames.front());
    // The negative distance lifts the badge over the card's top edge.
    result._newRecordImage = Put(card, AtTop(-26), Hidden(Picture("result/new_record/frame_0")));
    Put(result._newRecordImage, AtCentre().Inset(18),
        LocalisedLabel("RESULT_NEW_RECORD", theme::kBody.Sized(27).In(theme::kWhite)));
}

void AddLevel(IngameResultUI& result, Node card) {
    constexpr float kDiscSize = 54, kBarHeight = 22;
    // The experience gained rises from the end of the bar that it fills.
    constexpr float kGainOverhang = 16, kGainRoom = kGainCounterSize.x - kGainOverhang;
    const Ref<Object> row = Put(card, AtTop(208).Inset(kCardSides), Box(0, kDiscSize));
    auto& level = row->Add<MyLevel>();
    const float barInset = (kDiscSize - kBarHeight) / 2;
    // The right margin is 120 - 16 = 104. The counter is as wide as 120 and stands 16 outside the
    // row, so its left edge falls just where the bar ends. Above and below, (54 - 22) / 2 = 16
    // centres the bar on the disc.
    const Margins bar{.left = kDiscSize + theme::kGap, .right = kGainRoom, .top = barInset, .bottom = barInset};
    level._gaugeImg = Put(row, Stretch(bar), Gauge({.height = kBarHeight})).fill;
    const ImageRef disc = Put(row, AtLeft().Sized(kDiscSize, kDiscSize), Picture(art::kDisc, theme::kPlum));
    level._scaleGroup = disc->Owner();
    level._lvTxt = Put(disc, AtCentre().Inset(6), Label("", theme::kBody.In(theme::kWhite)));
    // Added to a list, because AddToWallet and ShowWalletBeforeRun update all level widgets alike.
    result._myLevels.emplace_back(level);
    result._getExpText = GainCounterOn(row, AtRight(-kGainOverhang), theme::kTeal);
}

// Covers the best score.
Ref<Object> OfferRow(Node slot, Color color = theme::kLinen) {
    // The offers share this place and size, so each covers the whole slot when shown.
    return ObjectOf(Put(slot, AtCentre().Sized(kOfferSize.x, kOfferSize.y), Rounded(color)));
}

Row OfferContent(Node row) {
    return Row(row, {.gap = theme::kSmallGap, .padding = Sides(14)});
}

void AddBonusGold(IngameResultUI& result, Node slot) {
    // Two nested objects carry the animation: this outer one fades and later slides away, while
    // the inner one only scales up the figure and the amount.
    const Ref<Object> row = result._bonusRewardGroup = Hidden(OfferRow(slot));
    row->Add<engine::CanvasGroup>();
    // Only as far as the card's edge, which would cut it square.
    result._bonusRewardDisappearPosition = {kOfferInset, 0, 0};
    const Ref<Object> amount = result._bonusRewardScaleGroup = Put(row, AtLeft(14), Box(300, kOfferHeight));
    Put(amount, AtLeft(), Figure("result/bonus_gold", Vec2(72), "idle"));
    result._bonusRewardText = Put(amount, AtLeft(84), Label("", theme::kTitle.Left()));

    const Action triple = BIND(result, IngameResultUI::OnClickClearBounusAD);
    // Hidden apart from its row, because OfferTripleGold shows the row first and the button only
    // after the scaling has ended.
    result._clearBonusGoldAdBtnObject =
        Put(row, AtRight(14), Hidden(RewardButton("RESULT_TRIPLE", triple, kOfferButton))).object;
}

void AddLuckyBox(IngameResultUI& result, Node slot) {
    // The field holds the whole row and not just its button, so activating it brings in the figure
    // and the text as well.
    result._luckyBoxAdBtnObject = Hidden(OfferRow(slot));
    const Row content = OfferContent(result._luckyBoxAdBtnObject);
    content.Add(Figure("result/lucky_box", Vec2(80), "idle"));
    content.AddGrowing(LocalisedLabel("RESULT_LUCKY_BOX", theme::kHeading.Left()));
    content.Add(RewardButton("RESULT_OPEN_BOX", BIND(result, IngameResultUI::OnClickLuckyBoxAd), kOfferButton));
}

void AddUnlockNotice(IngameResultUI& result, Node slot) {
    const Ref<Object> row = OfferRow(slot, theme::kPlum);
    // Starts one card width to the left, where the slot's mask cuts it off.
    result._unlockModeAppearMoveObject = SlidingIn(row, {-kCardSize.x, 0});
    const Row content = OfferContent(row);
    content.Add(Figure("song_panel/endless", Vec2(80), "idle", 0.42f));
    content.Add(LocalisedLabel("RESULT_ENDLESS_OPEN", theme::kHeading.In(theme::kWhite)));
    result._unlockModeAppearMoveObject->_directOnOffObj = {content.object};
    Hidden(content);
}

void AddLastRow(IngameResultUI& result, Node card) {
    const Ref<Object> slot = Put(card, AtBottom(kOfferInset), Box(kCardSize.x, kOfferHeight));
    // Clips what lies outside the slot: the unlock notice before it slides in.
    slot->Add<engine::RectMask>();
    const Row best(slot, {.padding = Sides(kCardSides)});
    best.AddGrowing(LocalisedLabel("PANEL_BEST_SCORE", theme::kSection));
    result._bestScoreText = best.Add(Label("-", theme::kHeading.Right()));
    // The offers are put after the best score, so that they lie over it.
    AddBonusGold(result, slot);
    AddLuckyBox(result, slot);
    AddUnlockNotice(result, slot);
}

}  // namespace

Ref<UI::CommonText> GainCounterOn(Node widget, const Place& place, Color color) {
    // The text sits in a box of its own, so that its local position 0 means the chosen place.
    // GetPointAnimation resets it to 0 and moves it from there.
    const Ref<Object> anchor = Put(widget, place, Box(kGainCounterSize.x, kGainCounterSize.y));
    return Put(anchor, AtCentre().Sized(kGainCounterSize.x, kGainCounterSize.y),
               Hidden(Label("", theme::kTitle.Sized(38).In(color))));
}

void AddResultCard(IngameResultUI& result, const Place& place) {
    const CardParts card = Put(result, place, Card({kCardSize.x, kCardSize.y, theme::kCream, theme::kPanelRadius, 1}));
    Put(card, AtTop(190).Inset(kCardSides), Rule());
    AddScore(result, card);
    AddLevel(result, card);
    AddLastRow(result, card);
}

}  // namespace SW
