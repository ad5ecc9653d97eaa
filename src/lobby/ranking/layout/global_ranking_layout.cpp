/*
 * Builds the ranking popup and the cells of its list. Each cell holds three groups of widgets, for
 * the leader, the other friends and the invitation, and GlobalRankingScrollItem turns on the one
 * it needs. The indices used here for groups, users and rank sprites must agree with
 * RankingListType and with ShowRank.
 */
#include "lobby/ranking/global_ranking_list.h"
#include "lobby/ranking/global_ranking_pop.h"
#include "lobby/ranking/layout/ranking_widgets.h"

namespace SW {
namespace {

using namespace ui;
using namespace ui::ranking;

constexpr float kLeaderHeight = 150;
constexpr float kInvitationHeight = 150;

TextRef AddTotal(Node row, float y, std::string_view mark, Color ink) {
    Put(row, AtRight(84, y), Icon(mark, 34));
    // The number takes 14 to 76 units from the right edge and its mark begins at 84, which leaves
    // 8 between them.
    return Put(row, AtRight(14, y).Sized(62, 38), Label("", theme::kBody.Sized(27).In(ink).Left()));
}

struct UserLook {
    Color face, ink, detail;
    float avatarLeft, avatarSize;
};

GlobalRankingScrollItem::UserBlock AddUser(Node row, const UserLook& look) {
    constexpr float kNameRight = 470;
    // The texts start 16 units after the avatar and end at 470, whatever its size. For the leader
    // that is 122 + 100 + 16 = 238, with a width of 232.
    const float left = look.avatarLeft + look.avatarSize + 16, width = kNameRight - left;
    // Braced initialisers run in order, so the row's face is placed before the avatar and texts
    // that go on it. The names must also keep the order in which UserBlock declares them.
    return {.myMark = AddRowFace(row, look.face),
            .profileImage = Put(row, AtLeft(look.avatarLeft), Avatar(look.avatarSize)).picture,
            .nickName =
                Put(row, AtLeft(left, 18).Sized(width, 42), InAnyScript(Label("", theme::kBody.In(look.ink).Left()))),
            .level = Put(row, AtLeft(left, -20).Sized(width, 34), Label("", theme::kDetail.In(look.detail).Left())),
            .stars = AddTotal(row, -20, art::kStar, look.ink),
            .crowns = AddTotal(row, 20, art::kCrown, look.ink)};
}

void AddLeader(GlobalRankingScrollItem& row) {
    const Ref<Object> group = row._groups[0] = Group(row, "First");
    row._users[0] = AddUser(group, {theme::kPlum, theme::kWhite, theme::kLavender, 122, 100});
    // The leader's medal never changes, so it is not kept in the row; only the sparkle on it is,
    // for ShowRank to play.
    const ImageRef medal = Put(group, AtLeft(kRankLeft), Icon("ranking/medal/first", 100));
    row._sparkle = Put(medal, AtCentre(), Figure("ranking/sparkle", {100, 100}));
}

void AddFollower(GlobalRankingScrollItem& row) {
    const Ref<Object> group = row._groups[1] = Group(row, "Normal");
    row._users[1] = AddUser(group, {theme::kWhite, theme::kInk, theme::kMuted, kAvatarLeft, kAvatarSize});
    // ShowRank picks by place minus 2, so second and third come first, and the plain one must stay
    // last.
    row._rankSprites = {engine::LoadSprite("ranking/medal/second"), engine::LoadSprite("ranking/medal/third"),
                        engine::LoadSprite("ranking/medal/plain")};
    row._rankBackground = Put(group, AtLeft(kRankLeft), Picture("ranking/medal/plain"));
    // A child of the background, so the number stays centred on it. ShowRank hides it for the two
    // medals.
    row._rankText = Put(row._rankBackground, AtCentre().Sized(46, 40), Label("", theme::kBody.In(theme::kPlum)));
}

void AddInvitation(GlobalRankingScrollItem& row, Action claim) {
    const Ref<Object> group = row._groups[2] = Group(row, "Reward");
    Put(group, Stretch(), Rounded(theme::kCream, theme::kSmallRadius));
    Put(group, AtLeft(kRankLeft), Icon(art::kGift, 84));
    row._inviteText = Put(group, AtLeft(112, 20).Sized(310, 78), Paragraph("", theme::kBody.Sized(27).Left()));
    row._friendCountText = Put(group, AtLeft(112, -40).Sized(310, 34), Label("", theme::kDetail.Left()));
    const ButtonParts button =
        Put(group, AtRight(14),
            RewardButton(Plain(), std::move(claim),
                         {.icon = art::kRuby, .width = 156, .height = theme::kSmallButtonHeight}));
    // The caption starts plain and ShowReward writes the reward into it. The face is kept for its
    // colour alone: a tap in the waiting colour still reaches OnClickReward, which checks the
    // mission itself.
    row._rewardText = button.caption;
    row._rewardButtonFace = button.face;
    row._waitingColor = theme::kDisabled;
    row._readyColor = theme::kAmber;
}

}  // namespace

Ref<GlobalRankingPop> BuildGlobalRankingPop() {
    auto [popup, panel] = PopupFrame<GlobalRankingPop>(
        {.width = kWindowWidth, .height = kWindowHeight, .title = "LOBBY_STRUMWELL_RANKING_MSG"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, GlobalRankingPop::OnClickClose));

    const Ref<Object> area = AddListAndShare(panel, 0, BIND(popup, GlobalRankingPop::OnClickShare));
    auto& list = area->Add<GlobalRankingPopScrollControler>();
    popup->_list = list;
    // These start at 0 in the list, and CellHeightAtIndex returns them as they are, so they have
    // to be set before rows are laid out.
    list._baseFirstRankItemHeight = kLeaderHeight;
    list._baseNormalItemHeight = kRowHeight;
    list._baseRewardHeight = kInvitationHeight;
    // The maker holds its own copy of the claim action and no reference to this function's locals,
    // so it can go on making cells after the function has returned. Each cell gets a copy of the
    // action.
    list._cellBase = [claim = Action(BIND(list, GlobalRankingPopScrollControler::OnClickReward))] {
        auto& row = NewCell()->Add<GlobalRankingScrollItem>();
        AddLeader(row);
        AddFollower(row);
        AddInvitation(row, claim);
        return ObjectOf(row);
    };
    // Both heights are 150 at present; taking the larger keeps this right if one of them is
    // changed.
    SpaceRows(list, std::max(kLeaderHeight, kInvitationHeight));
    return popup;
}

}  // namespace SW
