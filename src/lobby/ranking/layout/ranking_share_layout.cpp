/*
 * Builds the share popup: a trophy above, a card in the screenshot strip, and the share and close
 * buttons. The card has one plate with the avatar, and two groups of texts that lie over the same
 * area, one for a song's rank and one for the global rank. OpenPop later activates the group of
 * the requested type and fills it, while the plate and avatar serve both.
 */
#include "base/text/enum_names.h"
#include "engine/application.h"
#include "lobby/ranking/layout/ranking_widgets.h"
#include "lobby/ranking/ranking_share_pop.h"

namespace SW {
namespace {

using namespace ui;
using namespace ui::ranking;

constexpr float kRankPlateWidth = 200;

// The rank stands on the card's plate, and the rest is a column beside it.
Column AddInfoGroup(RankingSharePop& popup, Node card, SharePopType type) {
    // The enum's value is the slot in `_infoGroups`, and OpenPop picks the group by the same
    // index. A type without a slot makes `at` throw.
    RankingSharePop::InfoGroup& group = popup._infoGroups.at(static_cast<std::size_t>(type));
    group.object = Group(card, base::EnumName(type));
    // The rank belongs to the group but stands within the plate: it starts 14 inside the plate's
    // left edge and is 200 - 28 = 172 wide, which leaves 14 on the right too.
    group.rank = Put(group.object, AtBottomLeft(theme::kGap + 14, 28).Sized(kRankPlateWidth - 28, 104),
                     Label("", theme::kScore.Sized(84).In(theme::kGold)));
    // Stays hidden, yet it must exist, because OpenPop sets its text for either type.
    group.nickName = Put(group.object, AtTop(), Hidden(Label("")));

    // The left margin is the gap before the plate, the plate's 200 and one more gap, so the column
    // never runs under the plate.
    const Margins beside{
        .left = kRankPlateWidth + 2 * theme::kGap, .right = theme::kGap, .top = theme::kGap, .bottom = 64};
    const Column info(group.object, Stretch(beside), {.gap = 4});
    group.title = info.Add(Label("", theme::kHeading.In(theme::kPlum)));
    return info;
}

void FillShareCard(RankingSharePop& popup, Node card) {
    // The height is taken from the card's placement, so the card needs its size before this call.
    const ImageRef plate =
        Put(card, AtLeft(theme::kGap).Sized(kRankPlateWidth, card->placement.size.y - 2 * theme::kGap),
            Rounded(theme::kPlum));
    popup._profileImage = Put(plate, AtTop(theme::kMargin), Avatar(120)).picture;
    Put(plate, AtBottom(110).Inset(14), LocalisedLabel("RANK_PLACE", theme::kDetail.In(theme::kLavender)));
    Put(card, AtBottomRight(theme::kGap, theme::kGap).Sized(400, 36),
        Label(std::string(engine::application::kProductName), theme::kDetail));

    const Column song = AddInfoGroup(popup, card, SharePopType::Music_Rank);
    popup._scoreText = song.Add(Label("", theme::kScore.Sized(92)));
    popup._points = AddPointMarks(Row(song, {.gap = theme::kSmallGap, .height = 64}), 64);

    const Column friends = AddInfoGroup(popup, card, SharePopType::Global_Rank);
    // The dash stands until FillGlobalRank has a row of the player's own to count from.
    popup._crownText = friends.Add(PriceTag(art::kCrown, "-", theme::kDisplay)).text;
    popup._starText = friends.Add(PriceTag(art::kStar, "-", theme::kDisplay)).text;
}

}  // namespace

Ref<RankingSharePop> BuildRankingSharePop() {
    using SWUtility::ShareUtility::kStripBottom;
    using SWUtility::ShareUtility::kStripHeight;
    auto [popup, panel] = PopupFrame<RankingSharePop>({.window = false});
    popup->_bgImage->sprite = engine::LoadSprite(art::kBackdrop);
    popup->_bgImage->color = theme::kWhite;
    popup->_bgAlphaMaxValue = 1;

    // The box begins 50 above the strip's upper edge, which is its bottom plus its height.
    const Ref<Object> trophy = Put(panel, AtBottom(kStripBottom + kStripHeight + 50), Box(280, 280));
    Put(trophy, AtCentre(), Rays(760, theme::kGold.WithAlpha(0.22f)));
    Put(trophy, AtCentre(), Glow(480));
    Put(trophy, AtCentre(), Icon(icon::kTrophy, 260, theme::kGold));
    Put(trophy, AtCentre(), Figure("ranking/sparkle", {280, 280}, "idle", 3.4f));

    // The card fills the strip that a shared screenshot holds.
    constexpr float kInset = 14;
    // Raising the card by 14 and taking 2 * 14 off its height leaves an equal margin below and
    // above it in the strip.
    FillShareCard(*popup, Put(panel, AtBottom(kStripBottom + kInset),
                              Card({.width = 660,
                                    .height = kStripHeight - 2 * kInset,
                                    .color = theme::kCream,
                                    .radius = theme::kPanelRadius,
                                    .lift = 1})));

    Put(panel, AtBottom(200),
        PrimaryButton("RANK_SHARE", BIND(popup, RankingSharePop::OnClickForceShare),
                      {.icon = icon::kShare, .width = 380}));
    Put(panel, AtTopRight(theme::kMargin, theme::kMargin),
        IconButton(icon::kClose, BIND(popup, RankingSharePop::Close)));
    return popup;
}

}  // namespace SW
