/*
 * Builds the popup for one song's ranking and the row that its list repeats. The popup builder
 * stacks a title, an artist line, the list area and a notice for an empty list, and gives the list
 * the row builder as a function, so that rows can be made later. Both builders fill the public
 * widget fields through which the classes write their content, so a field has to be set here
 * before OpenPop or UpdateContent uses it.
 */
#include "lobby/ranking/layout/ranking_widgets.h"
#include "lobby/ranking/music_ranking_list.h"
#include "lobby/ranking/music_ranking_pop.h"

namespace SW {
namespace {

using namespace ui;
using namespace ui::ranking;

Ref<Object> BuildMusicRankingRow() {
    // Names start at 90 + 72 + 16 = 178, clear of the avatar.
    constexpr float kNameLeft = kAvatarLeft + kAvatarSize + 16;
    auto& row = NewCell()->Add<MusicRankingScrollItem>();
    row._myMark = AddRowFace(row);
    row._rankText = Put(row, AtLeft(kRankLeft).Sized(64, 50), Label("", theme::kHeading.In(theme::kPlum)));
    row._profileImage = Put(row, AtLeft(kAvatarLeft), Avatar(kAvatarSize)).picture;
    row._nickNameText = Put(row, AtLeft(kNameLeft, 19).Sized(260, 42), InAnyScript(Label("", theme::kBody.Left())));
    row._scoreText = Put(row, AtRight(theme::kGap).Sized(136, 54), Label("", theme::kTitle.Sized(38).Right()));

    // Three marks of 32 with two gaps of 4 fill the width exactly: 96 + 8 = 104.
    row._points = AddPointMarks(Row(row, AtLeft(kNameLeft, -21), {.gap = 4, .width = 104, .height = 32}), 32);
    row._crownSprites = engine::LoadSprites("ranking/crown");
    // The first frame doubles as the crown at rest, and `at` throws if no frame was loaded.
    row._points.crown = row._crownSprites.at(0);
    row._points.crownColor = theme::kWhite;
    return ObjectOf(row);
}

}  // namespace

Ref<MusicRankingPop> BuildMusicRankingPop() {
    auto [popup, panel] =
        PopupFrame<MusicRankingPop>({.width = kWindowWidth, .height = kWindowHeight, .title = "RANK_TITLE"});
    CloseButtonOn(popup->_mainUIGroup, BIND(popup, MusicRankingPop::OnClickClose));
    popup->_titleText = Put(panel, AtTop(-8), Label("", theme::kHeading));
    popup->_artistText = Put(panel, AtTop(38), Label("", theme::kDetail));

    const Ref<Object> area = AddListAndShare(panel, 92, BIND(popup, MusicRankingPop::OnClickShare));
    auto& list = area->Add<MusicRankingPopScrollControler>();
    popup->_list = list;
    list._baseItemHeight = kRowHeight;
    list._cellBase = BuildMusicRankingRow;
    SpaceRows(list, kRowHeight);

    const Column empty(area, AtCentre().Inset(theme::kMargin), {});
    empty.Add(Icon(icon::kRanking, 140, theme::kDisabled));
    empty.Add(LocalisedParagraph("RANK_EMPTY", theme::kBody.In(theme::kMuted)));
    // LoadData shows or hides this each time it fills the list.
    list._emptyNotice = Hidden(empty.object);
    return popup;
}

}  // namespace SW
