/*
 * Builds the object trees of the two box popups and fills in the references that their code works
 * through. AddBoxStage makes the part they share, the box and its reward lines, and each builder
 * then adds its own title and controls. Texts, counts and visibility are left to the popups at run
 * time.
 */
#include "lobby/boxes/bonus_box_open_popup_ui.h"
#include "lobby/boxes/lucky_box_popup_ui.h"
#include "ui/layout/layout.h"
#include "ui/widgets/celebration.h"

namespace SW {
namespace {

using namespace ui;

constexpr Vec2 kBoxSize{340, 340};
constexpr Vec2 kRewardLineSize{200, 250};
constexpr float kOfferWidth = 460;

BoxStage::BoxOpenRewardObjectInfo RewardLine(const Row& row) {
    const Ref<Object> line = row.Add(Box(kRewardLineSize.x, kRewardLineSize.y));
    Put(line, AtCentre(0, 40), Glow(300));
    return {line, Put(line, AtTop(10), Icon(art::kGold, 150)), Put(line, AtBottom(), RewardCount(62))};
}

// The halo and the reward row hang below the scaled object and grow with it in RevealRewards. The
// confetti hangs on the outer group, so it appears with the rewards but is not scaled.
void AddBoxStage(BoxStage& stage, Node panel, float boxY, float rewardsY) {
    stage._bonusBoxSkeleton = Put(panel, AtCentre(0, boxY), Figure("boxes/box", kBoxSize));
    stage._centerRewardGroup = Put(panel, AtCentre(0, rewardsY), Named("Rewards", Box(0, kRewardLineSize.y)));
    stage._centerScaleObject = Group(stage._centerRewardGroup, "Scale");
    Put(stage._centerScaleObject, AtCentre(0, 30), Halo(900));

    const Row row(stage._centerScaleObject, {.gap = theme::kSmallGap});
    // There is one row, so kLinesPerRow is also the number of rewards that can show at once.
    // CenterRewardUpdate drops any beyond that.
    stage._centerVerticalGroups = {row.object};
    for (std::size_t line = 0; line < BoxStage::kLinesPerRow; ++line) {
        stage._centerRewardObjectGroups.push_back(RewardLine(row));
    }
    // Matched by reward type, not by position; a type added to the rewards needs an entry here or
    // its line shows no icon.
    stage._centerRewardIconGroups = {{BonusBoxRewardType::Ap, engine::LoadSprite(art::kHeart)},
                                     {BonusBoxRewardType::Gold, engine::LoadSprite(art::kGold)},
                                     {BonusBoxRewardType::Ruby, engine::LoadSprite(art::kRuby)}};
    Put(stage._centerRewardGroup, AtCentre(), Confetti());
}

// The whole screen takes the tap.
Ref<Object> TapArea(BonusBoxOpenPopupUI& popup, Node panel, const Caption& hint) {
    const Ref<Object> area = Group(panel, "TapArea");
    MakeButton(area, BIND(popup, BonusBoxOpenPopupUI::OnClickBonusBox), 1);
    Put(area, AtBottom(250).Inset(theme::kLargeGap), LocalisedLabel(hint, theme::kTitle.Sized(38).OnDark()));
    return area;
}

}  // namespace

Ref<BonusBoxOpenPopupUI> BuildBonusBoxOpenPopup() {
    auto [popup, panel] = StageFrame<BonusBoxOpenPopupUI>();
    // The box, 340 high, spans -170 to 170 and the rewards, 250 high and centred on 110, span -15
    // to 235. They may overlap because this popup fades the box out.
    AddBoxStage(*popup, panel, 0, 110);
    StageTitle(panel, "BONUS_BOX_TITLE");

    const BadgeParts count = Put(panel, AtCentre(0, -230), Badge(Plain(), 120));
    popup->_centerBonusBoxCountGroup = count.object;
    popup->_centerBonusBoxCountText = count.text;
    count.object->localScale = Vec3(1.4f);
    // The box and its count fade as one, so each gets a canvas group of its own in the same list.
    popup->_centerSkeletonFadeList = {popup->_bonusBoxSkeleton->Owner().Add<engine::CanvasGroup>(),
                                      count.object->Add<engine::CanvasGroup>()};

    const IconTextParts corner = Put(panel, AtBottomLeft(theme::kMargin, theme::kLargeGap).Sized(150, 72),
                                     PriceTag(art::kGift, "", theme::kTitle.Sized(36).OnDark()));
    // Only the normal type has a corner icon. A group of another type makes UpdateIconGroup log an
    // error and stop, so a new box type needs an entry here. The empty caption is filled there
    // too.
    popup->_boxIconGroups = {{static_cast<int>(BonusBoxType::Normal), corner.object, corner.text}};
    // Both areas call the same handler and differ only in their hint; AwaitTap shows one at a
    // time.
    popup->_centerSkeletonClickTriggerObject = TapArea(*popup, panel, "BONUS_BOX_TAP");
    popup->_boxIconClickTriggerObject = TapArea(*popup, panel, "REWARD_CONTINUE");

    popup->_adBtnObject = ObjectOf(
        Put(panel, AtCentre(0, -200),
            RewardButton("REWARD_DOUBLE", BIND(popup, BonusBoxOpenPopupUI::OnClickAdVideo), {.width = kOfferWidth})));
    popup->_adBtnFadeList = {popup->_adBtnObject->Add<engine::CanvasGroup>()};
    popup->_closeBtnObject = ObjectOf(
        Put(panel, AtCentre(0, -320),
            PrimaryButton("REWARD_COLLECT", BIND(popup, BonusBoxOpenPopupUI::OnClickClose), {.width = kOfferWidth})));
    return popup;
}

Ref<LuckyBoxPopupUI> BuildLuckyBoxPopup() {
    auto [popup, panel] = StageFrame<LuckyBoxPopupUI>();
    // This box stays visible beside its rewards, so the two are set apart: -330 to 10 for the box,
    // 65 to 315 for the rewards.
    AddBoxStage(*popup, panel, -160, 190);
    StageTitle(panel, "LUCKY_BOX_TITLE");
    return popup;
}

}  // namespace SW
