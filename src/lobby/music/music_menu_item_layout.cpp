/*
 * Builds the music page: three hidden groups, each with its own song list, and one row of tabs
 * above them. Each list stores a factory in _cellBase; a cell built by it holds a reference to its
 * list and has its buttons bound to its own item's methods. Nothing is loaded or shown here: that
 * waits for MusicMenuItem to select a tab, and it reaches the groups, lists and tab looks through
 * the fields filled here.
 */
#include "lobby/music/music_menu_item.h"
#include "lobby/navigation/lobby_page.h"
#include "lobby/song_lists/like_list.h"
#include "lobby/song_lists/special_list.h"
#include "lobby/song_lists/stage_list.h"
#include "ui/layout/layout.h"
#include "ui/lists/list_layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kTabsTop = 22;
constexpr float kListTop = 104;
// The Like list starts this much lower, at 104 + 72 = 176. The sort button, 60 high from 112 on,
// ends at 172 and so fits above it.
constexpr float kSortBarHeight = 72;
constexpr float kRowGap = 16;
constexpr float kHeadingHeight = 56;

template <class List>
Ref<List> AddSongList(Node group, float top) {
    const Ref<List> list = Put(group, Stretch({0, 0, top, 0}), ListArea<List>());
    list->_spacingHeight = kRowGap;
    // A default: AddStageTab replaces it, since its rows need more room at the top.
    list->_padding = {0, 0, theme::kSmallGap, theme::kMargin};
    list->visibleRectPadding = All(kSecretCardHeight);
    return list;
}

template <class Cell, class List>
Cell& NewSongCell(Ref<List> list) {
    auto& cell = NewListCell<Cell>();
    cell._list = list;
    return cell;
}

// Each card stretches over the whole cell but for the side margins, so the cards of one cell lie
// on top of each other and the item has to choose which to show.
template <class Card>
Ref<Card> AddCard(Node cell, Ref<Card> card) {
    return Put(cell, Stretch(Sides(theme::kMargin)), card);
}

// Draws outside the cell's own rectangle. The links reach 8 into the gap above and below, so that
// those of two neighbours meet across the 16 of kRowGap, and the heading stands in the 56 above
// the top edge. The list has to leave that room, as AddStageTab does.
void AddGroupFrame(MusicListScrollItem& cell) {
    constexpr float kLinkLeft = theme::kMargin + 68, kLinkWidth = 8, kReach = kRowGap / 2;
    cell._linkAbove = ObjectOf(Put(cell, AtTopLeft(kLinkLeft, -kReach).Sized(kLinkWidth, kReach), Solid(theme::kSand)));
    cell._linkBelow =
        ObjectOf(Put(cell, AtBottomLeft(kLinkLeft, -kReach).Sized(kLinkWidth, kReach), Solid(theme::kSand)));
    const SectionParts heading = Put(cell, AtTop(-kHeadingHeight).Inset(theme::kMargin), SectionHeading(Plain()));
    cell._lvTitleGroupObject = heading.object;
    cell._groupLVtxt = heading.text;
}

Ref<Object> BuildStageCell(Ref<MusicListScrollController> list) {
    auto& cell = NewSongCell<MusicListScrollItem>(list);
    // This one handler fills both like actions, so it has to serve for setting the mark and for
    // clearing it.
    const Action like = BIND(cell, MusicListScrollItem::OnClickBookMark);
    const SongCardActions actions{BIND(cell, MusicListScrollItem::OnClickPlay), like, like};
    AddGroupFrame(cell);
    cell._normalCard = AddCard(cell, BuildSongCard(actions));
    cell._secretCard = AddCard(cell, BuildSecretSongCard(actions, BIND(cell, MusicListScrollItem::OnClickPlayAD)));
    cell._lockedCard = AddCard(cell, BuildLockedSongCard());
    return cell.Owner();
}

Ref<Object> BuildSpecialCell(Ref<MusicSpecialScrollController> list) {
    auto& cell = NewSongCell<MusicSpecialScrollItem>(list);
    const SpecialSongActions actions{
        .unlocked = {.play = BIND(cell, MusicSpecialScrollItem::OnClickPlay),
                     .likeOn = BIND(cell, MusicSpecialScrollItem::OnClickLikeOn),
                     .likeOff = BIND(cell, MusicSpecialScrollItem::OnClickLikeOff)},
        .preview = BIND(cell, MusicSpecialScrollItem::OnClickPreviewMusicPlay),
        .highlight = BIND(cell, MusicSpecialScrollItem::OnClickAdVideoPlay),
        .unlock = BIND(cell, MusicSpecialScrollItem::OnClickUnlock),
    };
    cell._card = AddCard(cell, BuildSpecialSongCard(actions, 2));
    return cell.Owner();
}

Ref<Object> BuildLikeCell(Ref<MusicLikeScrollController> list) {
    auto& cell = NewSongCell<MusicLikeScrollItem>(list);
    // Only play and likeOff are bound; the other like action keeps its default, unlike in the
    // stage cell.
    const SongCardActions actions{.play = BIND(cell, MusicLikeScrollItem::OnClickPlay),
                                  .likeOff = BIND(cell, MusicLikeScrollItem::OnClickLikeOff)};
    // The first and third cards are built alike but are separate objects. Their order here is
    // their index in _cards.
    cell._cards = {
        AddCard(cell, BuildSongCard(actions)),
        AddCard(cell, BuildSecretSongCard(actions, BIND(cell, MusicLikeScrollItem::OnClickAdVideo))),
        AddCard(cell, BuildSongCard(actions)),
    };
    return cell.Owner();
}

void AddStageTab(MusicMenuItem& page, Node content) {
    page._stageGroup = Hidden(Group(content, "Stage"));
    const auto list = page._stageScrollController = AddSongList<MusicListScrollController>(page._stageGroup, kListTop);
    // The list is captured by value, because the stored factory outlives this function's local
    // variable.
    list->_cellBase = [list] { return BuildStageCell(list); };
    // The first row's heading stands above the row, so the top padding holds its 56 and 4 to
    // spare.
    list->_padding = {0, 0, kHeadingHeight + 4, 0};
    // Together with the row gap this makes the heading's full height: 40 + 16 = 56. A change to
    // either constant carries through.
    list->_baseLineHeight = kHeadingHeight - kRowGap;
    list->_baseSecreatMusicItemHeight = 155;
}

void AddSpecialTab(MusicMenuItem& page, Node content) {
    page._specialGroup = Hidden(Group(content, "Special"));
    const auto list = page._specialScrollController =
        AddSongList<MusicSpecialScrollController>(page._specialGroup, kListTop);
    list->_cellBase = [list] { return BuildSpecialCell(list); };
}

void AddLikeTab(MusicMenuItem& page, Node content) {
    const Ref<Object> group = page._likeGroup = Hidden(Group(content, "Like"));
    const auto list = page._likeScrollController =
        AddSongList<MusicLikeScrollController>(group, kListTop + kSortBarHeight);
    list->_cellBase = [list] { return BuildLikeCell(list); };

    // A child of the group and not of the list, so it stays in place while the rows scroll.
    const ButtonParts sort = Put(group, AtTopRight(theme::kMargin, kListTop + 8),
                                 QuietButton(Plain(), BIND(list, MusicLikeScrollController::OnClickSort),
                                             {.icon = icon::kNext, .width = 220, .height = 60}));
    list->_sortText = sort.caption;
    list->_sortArrowIcon = sort.icon->Owner();

    // The hint lies in the group as well, beside the list, which gets hold of it as _emptyGroup.
    const Column hint(group, AtCentre(0, 20).Inset(theme::kLargeGap), {});
    hint.Add(Icon(icon::kHeart, 140, theme::kSand));
    hint.Add(LocalisedParagraph("MUSIC_LIKE_EMPTY", theme::kBody.In(theme::kMuted)));
    list->_emptyGroup = hint.object;
}

}  // namespace

Ref<MusicMenuItem> BuildMusicPage(Ref<Object> pages) {
    const auto [page, content] = LobbyPage<MusicMenuItem>(pages);
    AddStageTab(*page, content);
    AddSpecialTab(*page, content);
    AddLikeTab(*page, content);

    // The order must be that of TabMenuType from Stage on, since UpdateTabUI compares positions in
    // the on and off looks with the enum value less one. A tab out of place would light up for
    // another one's list.
    const TabsParts tabs = TabButtons({
        {"MUSIC_TAB_STAGE", BIND(page, MusicMenuItem::OnClickTab, TabMenuType::Stage)},
        {"MUSIC_TAB_SPECIAL", BIND(page, MusicMenuItem::OnClickTab, TabMenuType::Special)},
        {"MUSIC_TAB_LIKE", BIND(page, MusicMenuItem::OnClickTab, TabMenuType::Like)},
    });
    Put(content, AtTop(kTabsTop).Inset(theme::kMargin), tabs);
    page->_tabOnGroups = tabs.on;
    page->_tabOffGroups = tabs.off;
    // Index 1 is the Special tab in the table above and has to move with it. The top inset of -8
    // lets the mark's box rise 8 above the tab.
    page->_notyIconGroup = NoticeMarkOn(Put(tabs.tabs[1], Stretch({0, theme::kGap, -8, 0}), Box()))->Owner();
    return page;
}

}  // namespace SW
