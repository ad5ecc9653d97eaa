/*
 * Builds the continue screen: a hidden canvas with one popup window whose panel holds two pages,
 * normal and tutorial. The component is created first, because the page helpers write their
 * references and bind their buttons into it. Texts and prices that depend on the offer stay blank
 * here and are filled by the component's update methods, which also decide which page shows.
 */
#include "play/continue/ingame_continue_ui.h"
#include "play/scene/screen_order.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kGoalHeight = 170;
constexpr float kGoalIconSize = 120;

Ref<Object> GoalPlace(const Column& page) {
    const Ref<Object> place = page.Add(Box(0, kGoalHeight));
    // The glow is 280 high in a place of 170, so it reaches 55 beyond it above and below.
    Put(place, AtCentre().Sized(520, 280), Glow(0, theme::kGold.WithAlpha(0.35f)));
    return place;
}

IngameContinueUI::PointIcons GoalIcons(Node place, const StarRowParts& row) {
    // ShowGoal hides the row as a whole, while SetPointIcon switches the lit icons one by one.
    return {Put(place, AtCentre(), row).object, row.lit};
}

TextRef GoalMessage(const Column& page) {
    return page.Add(Sized(0, 96, Paragraph("", theme::kHeading)));
}

// Stars, crowns, reward and speed-up all lie on the same centre, which works because ShowGoal
// leaves at most one of them visible.
void AddNormalPage(IngameContinueUI& screen, const Column& page) {
    screen._uiGroupNormal = page.object;
    const Ref<Object> goal = GoalPlace(page);
    screen._starIcons = GoalIcons(goal, StarRow(kGoalIconSize));
    screen._crownIcons = GoalIcons(goal, CrownRow(kGoalIconSize));
    const IconTextParts reward = Put(goal, AtCentre(), PriceTag(art::kGold, "", theme::kDisplay));
    screen._rewardGroup = reward.object;
    screen._rewardText = reward.text;
    const IconTextParts speed = Put(goal, AtCentre(), PriceTag(icon::kBolt, "", theme::kDisplay.In(theme::kAmber)));
    screen._speedUpGroup = speed.object;
    screen._speedUpStepText = speed.text;
    screen._messageText = GoalMessage(page);

    const Row timer(page, {.gap = theme::kSmallGap, .padding = Sides(8), .height = 56});
    timer.Add(Icon(icon::kClock, 40, theme::kCoral));
    // The group is the whole row, so clock and gauge hide together.
    screen._timeGaugeGroup = timer.object;
    screen._timeGaugeImage = timer.Add(Gauge({.fill = theme::kCoral})).fill;

    page.Add(RewardButton("CONTINUE_BY_AD", BIND(screen, IngameContinueUI::OnClickAd)));
    const ButtonParts ruby =
        page.Add(PrimaryButton(Plain(), BIND(screen, IngameContinueUI::OnClickItem), {.icon = art::kRuby}));
    screen._itemBtnText = ruby.caption;
    screen._ContinueBtnBGImg = ruby.face;
    screen._ContinueIconImg = ruby.icon;
    // Taken from the finished button before any update tints it, so that an affordable price
    // brings this colour back.
    screen._ContinueActiveBtnColor = ruby.face->color;
    screen._ContinueInactiveBtnColor = theme::kEmpty;
    screen._ContinueInactiveIconColor = theme::kWhite.WithAlpha(0.45f);
    screen._ContinueInactiveTextColor = theme::kMuted;
}

void AddTutorialPage(IngameContinueUI& screen, const Column& page) {
    screen._uiGroupTutorial = page.object;
    Put(GoalPlace(page), AtCentre(), Figure("common/guitar", Vec2(kGoalHeight), "idle", 0.9f));
    screen._messageText_Tutorial = GoalMessage(page);
    page.Add(PrimaryButton("CONTINUE_FOR_FREE", BIND(screen, IngameContinueUI::OnClickFree), {.icon = icon::kPlay}));
}

}  // namespace

Ref<IngameContinueUI> BuildIngameContinueUI() {
    const Ref<Object> canvas = Hidden(ScreenCanvas("IngameContinueUI", screen_order::kContinue));
    auto& screen = canvas->Add<IngameContinueUI>();
    const WindowParts window = PopupWindow(canvas, {.title = "CONTINUE_TITLE"});
    screen._bgImage = window.dim;
    screen._mainUIGroup = window.group;
    AddNormalPage(screen, Column(window.panel, StackOptions{}));
    AddTutorialPage(screen, Column(window.panel, StackOptions{}));
    // Fixed to the window and not to a page, so that it serves both.
    screen._closeBtnObject = CloseButtonOn(window.group, BIND(screen, IngameContinueUI::OnClickClose)).object;
    return screen;
}

}  // namespace SW
