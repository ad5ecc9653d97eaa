/*
 * Builds the objects of the home page and stores the ones it needs later in the page's fields. The
 * stage comes first, because the next song and the service menu are laid on it; the offers fill
 * the content below. The buttons are bound to the page's own handlers, and the song's texts start
 * empty until the page loads its data.
 */
#include <array>

#include "engine/draw/canvas/canvas.h"
#include "lobby/home/home_menu_item.h"
#include "lobby/home/home_scroll_item.h"
#include "lobby/navigation/lobby_page.h"
#include "lobby/songs/song_title.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"
#include "ui/movers/random_movers.h"

namespace SW {
namespace {

using namespace ui;

// The offers begin this far down, so it has to follow the height of the stage's picture.
constexpr float kStageHeight = 480;
constexpr float kServiceButton = 72;
constexpr float kServiceStep = kServiceButton + theme::kSmallGap;

// Along the cord in the stage's picture: to either side of the middle, and down from the top.
constexpr std::array<Vec2, 4> kLanterns{{{70, 49}, {146, 60}, {224, 56}, {300, 38}}};
// Read with the same index as kLanterns, so both lists need the same length.
constexpr std::array kLanternColors{theme::kGold, theme::kCream, theme::kCoral, theme::kCream};

// The glow is a child of the bulb and only its alpha moves, between 0.1 and 0.9. Times are drawn
// from 1.2 to 2.6 seconds, so the lanterns do not pulse in step.
void HangLantern(Node stage, const Place& place, Color color) {
    const ImageRef bulb = Put(stage, place, Icon(art::kDisc, 16, color));
    const ImageRef glow = Put(bulb, AtCentre(), Glow(72, color));
    auto& flicker = glow->Owner().Add<RandomAlpha>();
    flicker._alphaImageList = {glow};
    flicker._isPingpong = true;
    flicker._minAlpha = 0.1f;
    flicker._maxAlpha = 0.9f;
    flicker._minAniTime = 1.2f;
    flicker._maxAniTime = 2.6f;
}

Ref<Object> Stage(HomeMenuItem& page, Node content) {
    const ImageRef stage = Put(content, AtTop(), Named("Stage", Picture("home/stage")));
    for (std::size_t index = 0; index < kLanterns.size(); ++index) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each position is used on both sides, which makes eight lanterns. Half the bulb's
            // size of 16 is taken off the height to centre it on the cord: the first pair hangs at
            // 41, 70 to the left and right.
            HangLantern(stage, AtTop(kLanterns[index].y - 8, side * kLanterns[index].x), kLanternColors[index]);
        }
    }
    // The index is the song's instrumentType: 0 shows the guitarist and 1 the pianist. The figure
    // put up next is only the one to start with.
    page._topCharSpinData = {engine::LoadSkeleton("musicians/guitarist"), engine::LoadSkeleton("musicians/pianist")};
    page._topCharSkeleton = Put(stage, AtBottom(128), Figure("musicians/guitarist", {2, 2}, {}, 0.94f));
    return stage->Owner();
}

void AddNextSong(HomeMenuItem& page, Node stage) {
    const Row strip(stage, AtBottom(16).Sized(0, theme::kButtonHeight), {.padding = Sides(theme::kLargeGap)});
    // Grows into the width that the button of 232 leaves over. The negative gap draws the two
    // lines closer together.
    const Column lines = strip.AddGrowing(Column({.gap = -14, .padding = {0, 0, 0, 12}}));
    page._musicTitle = lines.Add(BuildSongTitle(theme::kTitle.Sized(38).In(theme::kWhite)));
    page._musicArtist = lines.Add(Label("", theme::kDetail.In(theme::kLavender).Left()));
    strip.Add(PrimaryButton("HOME_PLAY", BIND(page, HomeMenuItem::OnClickPlay), {.icon = icon::kPlay, .width = 232}));
}

// The two entries slide down from behind their button.
void AddServiceMenu(HomeMenuItem& page, Node stage) {
    constexpr float kTop = 76;
    const IconButtonOptions look{.size = kServiceButton, .face = theme::kInk.WithAlpha(0.55f), .ink = theme::kCream};
    // Starts at 148, where the button of 72 that sits at 76 ends. The mask cuts off whatever
    // slides above that edge.
    const Ref<Object> window =
        Put(stage, AtTopRight(theme::kGap, kTop + kServiceButton), Box(kServiceButton, 2 * kServiceStep));
    window->Add<engine::RectMask>();
    const Ref<Object> entries = Group(window, "ServiceMenu");
    const std::array buttons{
        Put(entries, AtTop(theme::kSmallGap),
            IconButton(icon::kStar, BIND(page, HomeMenuItem::OnClickAchievements), look)),
        Put(entries, AtBottom(), IconButton(icon::kRanking, BIND(page, HomeMenuItem::OnClickLeaderBoard), look))};

    // The way is the window's height plus a small gap, so closed entries lie wholly outside the
    // mask.
    page._playServiceMenuObj = SlidingIn(entries, {0, 2 * kServiceStep + theme::kSmallGap});
    for (const ButtonParts& button : buttons) page._playServiceMenuObj->_fadeImage.emplace_back(button.icon);

    // The sprite lists get nothing in this builder, so SetPlayServiceUI keeps the icons that are
    // put here.
    page._playServiceMainIconImg = Put(stage, AtTopRight(theme::kGap, kTop),
                                       IconButton(icon::kTrophy, BIND(page, HomeMenuItem::OnClickPlayService),
                                                  {.size = kServiceButton, .face = look.face, .ink = theme::kGold}))
                                       .icon;
    // Relies on the order of the array above: achievements first, then the leaderboard.
    page._achievemnetsIconImg = buttons[0].icon;
    page._leaderBoardIconImg = buttons[1].icon;
}

void AddOffers(Ref<HomeMenuItem> page, Node content) {
    auto& list = Put(content, Stretch({0, 0, kStageHeight, 0}), ScrollArea())->Owner().Add<HomeScrollController>();
    // CellHeightAtIndex picks one of these three heights by the row's type.
    list._baseHeight = 157;
    list._baseMusicListHeight = 164;
    list._baseRankingHeight = 210;
    list._padding = Sides(0, 6);
    list._spacingHeight = 0;
    list.visibleRectPadding = All(list._baseRankingHeight);
    list._cellBase = engine::TemplateOf([page] { return BuildHomeScrollItem(page); });
    page->_HomeBottomUICtrl = list;
}

}  // namespace

Ref<HomeMenuItem> BuildHomePage(Ref<Object> pages) {
    const auto [page, content] = LobbyPage<HomeMenuItem>(pages);
    const Ref<Object> stage = Stage(*page, content);
    AddNextSong(*page, stage);
    AddServiceMenu(*page, stage);
    AddOffers(page, content);
    return page;
}

}  // namespace SW
