/*
 * Builds a single home list cell that contains six looks, laid over each other, hidden and filed
 * by row type in `_listObj`. BuildHomeScrollItem creates the cell, points it at the page's list
 * and then calls one Add function per look. Four of the looks start from OfferCard, while the
 * featured song and the ranking have layouts of their own. The Add functions also leave in the
 * cell the texts, buttons and groups that change with the bound data. Clicks go to the cell,
 * except for signing in and opening the ranking, which go to the page.
 */
#include "base/text/enum_names.h"
#include "lobby/home/home_menu_item.h"
#include "lobby/home/home_ranking_row.h"
#include "lobby/home/home_scroll_item.h"
#include "lobby/shop/free_ruby_button.h"
#include "lobby/songs/special_song_card.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kOfferButtonWidth = 164;
constexpr float kOfferPadding = 15;
constexpr float kOfferCover = 115;
constexpr Margins kRowMargins = Sides(theme::kMargin, 6);

// What OfferCard hands back, so that a row can fill the shared frame with its own picture, lines
// and button.
struct OfferParts {
    Ref<Object> object;
    // The coloured square for its picture, the lines beside it, and the room for its button.
    ImageRef cover;
    Column lines;
    TextRef title;
    Ref<Object> button;
};

// Each look stretches over the whole cell, so no more than one should be visible at a time. A
// second call for the same type would replace the map's entry and leave the first look in the
// cell, hidden and out of reach.
Ref<Object> RowLook(HomeScrollItem& cell, HomeListType type) {
    return cell._listObj[type] = Put(cell, Stretch(kRowMargins), Hidden(Named(base::EnumName(type), Box())));
}

// The cover and the button box have fixed widths and the lines take what is left, so a long title
// does not squeeze the button.
OfferParts OfferCard(Ref<Object> look, Color cover, const Caption& title) {
    const Row row(look, {.padding = {kOfferPadding, theme::kGap, kOfferPadding, kOfferPadding}});
    CardBehind(row);
    // Braced initialisers run from left to right, so the cover enters the row before the lines.
    // The button box is added last and ends up after both.
    OfferParts parts{row.object, row.Add(Sized(kOfferCover, kOfferCover, Rounded(cover, theme::kSmallRadius))),
                     row.AddGrowing(Column({.gap = 2, .align = align::kLeft}))};
    parts.title = parts.lines.Add(LocalisedLabel(title, theme::kHeading.Sized(31).Left()));
    parts.button = row.Add(Box(kOfferButtonWidth, theme::kSmallButtonHeight));
    return parts;
}

// The spin button and the waiting pill fill the same box. Neither is hidden here, so the cell has
// to choose one when it is bound.
void AddRouletteRow(HomeScrollItem& cell) {
    const OfferParts card = OfferCard(RowLook(cell, HomeListType::Roulet), theme::kGold, "ROULETTE_TITLE");
    card.lines.Add(LocalisedLabel("HOME_ROULETTE_DETAIL", theme::kDetail.Left()));
    Put(card.cover, AtCentre(), Figure("lobby/wheel", Vec2(kOfferCover), "idle"));

    const ButtonParts spin =
        Put(card.button, Stretch(),
            ColouredButton(theme::kAmber, theme::kWhite, "HOME_ROULETTE_SPIN",
                           BIND(cell, HomeScrollItem::OnClickRouletStart), {.height = theme::kSmallButtonHeight}));
    cell._rouletEnableGroup = spin.object;
    cell._rouletCountTxt = CountBadgeOn(spin.face).text;

    // The clock and the time are put inside the pill, so that they come and go with
    // `_rouletDisableGroup`.
    const ImageRef waiting = Put(card.button, Stretch(), Pill(theme::kLinen));
    cell._rouletDisableGroup = waiting->Owner();
    cell._rouletRemainTimeTxt = Put(waiting, Stretch(Sides(12)), PriceTag(icon::kClock, "", theme::kDetail)).text;
}

// Both like actions are the same click, so OnClickBookMark has to find out for itself which way to
// switch.
void AddFeaturedRow(HomeScrollItem& cell) {
    const Action like = BIND(cell, HomeScrollItem::OnClickBookMark);
    const SpecialSongActions actions{
        .unlocked = {.play = BIND(cell, HomeScrollItem::OnClickPlay), .likeOn = like, .likeOff = like},
        .preview = BIND(cell, HomeScrollItem::OnClickPreviewMusicPlay),
        .highlight = BIND(cell, HomeScrollItem::OnClickAdVideoPlay, ADLocationType::AD_HIGHLIGHT_PLAY),
        .unlock = BIND(cell, HomeScrollItem::OnClickUnlock)};
    cell._specialCard = Put(RowLook(cell, HomeListType::SpecialMusic), Stretch(), BuildSpecialSongCard(actions, 1));
    // The order matters, because the sprites are picked by instrument number: 0 takes the guitar
    // cover and 1 the piano cover.
    cell._sfListBgSprites = {engine::LoadSprite("home/featured/guitar"), engine::LoadSprite("home/featured/piano")};
}

// The texts here are fixed, so the cell keeps nothing of this row apart from its look in
// `_listObj`.
void AddMoreGamesRow(HomeScrollItem& cell) {
    const OfferParts card = OfferCard(RowLook(cell, HomeListType::MoreGame), theme::kViolet, "HOME_MORE_GAMES_TITLE");
    card.lines.Add(LocalisedLabel("HOME_MORE_GAMES_DETAIL", theme::kDetail.Left()));
    Put(card.cover, AtCentre(), Picture("home/rows/gamepad"));
    Put(card.button, Stretch(),
        QuietButton("HOME_MORE_GAMES_OPEN", BIND(cell, HomeScrollItem::OnClickMoreGame),
                    {.height = theme::kSmallButtonHeight}));
}

void AddFreeRubyRow(HomeScrollItem& cell) {
    const OfferParts card = OfferCard(RowLook(cell, HomeListType::ADRuby), theme::kPlum, "SHOP_ITEM_AD_RUBY");
    cell._freeRubyRewardTxt = card.lines.Add(Label("", theme::kBody.In(theme::kCoral).Left()));
    // Goes in before the ruby, so that it lies behind it.
    Put(card.cover, AtCentre(), Glow(kOfferCover, theme::kCoral));
    Put(card.cover, AtCentre(), Icon(art::kRuby, 64));
    // The featured card's highlight uses the same handler. The location bound here is what tells
    // the two apart.
    const Action watch = BIND(cell, HomeScrollItem::OnClickAdVideoPlay, ADLocationType::AD_FREE_RUBY);
    cell._freeRubyButton =
        Put(card.button, AtCentre(), BuildFreeRubyButton(watch, kOfferButtonWidth, theme::kSmallButtonHeight));
}

// The card gets a plain title instead of a text key, because the cell writes the description into
// it later through `_loginDescriptionTxt`.
void AddLoginRow(HomeScrollItem& cell, Ref<HomeMenuItem> page) {
    const OfferParts card = OfferCard(RowLook(cell, HomeListType::FBLogin), theme::kTeal, Plain());
    Put(card.cover, AtCentre(), Icon(icon::kPerson, 60));
    cell._loginDescriptionTxt = card.title;
    // Made ahead of its line because both parts are kept: the whole tag to show or hide, and the
    // text for the amount.
    const IconTextParts reward = PriceTag(art::kRuby, "", theme::kDetail);
    card.lines.Add(Row({.align = align::kLeft, .height = 36})).Add(reward);
    cell._loginRewardGroup = reward.object;
    cell._loginRewardTxt = reward.text;
    Put(card.button, Stretch(),
        SecondaryButton("HOME_SIGN_IN", BIND(page, HomeMenuItem::OnClickFBLogIn),
                        {.height = theme::kSmallButtonHeight}));
}

// The disc and the rank share one 34 by 34 corner, so the number stands on the disc. The totals
// start at 92, which clears the person icon: it begins at 18, is 64 wide and so ends at 82.
HomeRankingRow::Entry RankingEntry(const Row& podium) {
    const ImageRef well = podium.Add(Rounded(theme::kLinen, theme::kSmallRadius));
    HomeRankingRow::Entry entry{well->Owner(), Put(well, AtLeft(18), Icon(icon::kPerson, 64, theme::kLavender))};
    entry.badge = Put(well, AtTopLeft(4, 4), Icon(art::kDisc, 34));
    entry.rank = Put(well, AtTopLeft(4, 4).Sized(34, 34), Label("", theme::kSmall.In(theme::kInk)));
    const Column totals(well, Stretch({92, 8, 8, 8}), {.gap = 4});
    entry.crowns = totals.Add(PriceTag(art::kCrown, "", theme::kDetail)).text;
    entry.stars = totals.Add(PriceTag(art::kStar, "", theme::kDetail)).text;
    return entry;
}

void AddRankingRow(HomeScrollItem& cell, Ref<HomeMenuItem> page) {
    const Ref<Object> look = RowLook(cell, HomeListType::Ranking);
    // The whole look is the button, so a click anywhere on the card opens the ranking.
    MakeButton(look, BIND(page, HomeMenuItem::OnClickRanking));
    const Column card(look, {.gap = theme::kSmallGap, .padding = All(kOfferPadding)});
    CardBehind(card);
    card.Add(LocalisedLabel("LOBBY_STRUMWELL_RANKING_MSG", theme::kSection));
    const Row podium = card.AddGrowing(Row({.gap = theme::kSmallGap}));
    cell._rankingRow = look->Add<HomeRankingRow>();
    cell._rankingRow->_badgeColors = {theme::kGold, theme::kEmpty, theme::kAmber};
    // Each call adds a well to the podium, and the list is evaluated in order, so entry 0 is the
    // first well in the row. The three colours above are in the same order.
    cell._rankingRow->_entries = {RankingEntry(podium), RankingEntry(podium), RankingEntry(podium)};
}

}  // namespace

Ref<HomeScrollItem> BuildHomeScrollItem(Ref<HomeMenuItem> page) {
    // The anchors and the pivot lie on the top edge, so a change of height moves only the bottom
    // of the cell.
    constexpr engine::Placement kFromTheTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    auto& cell = engine::NewObject("HomeScrollItem", kFromTheTop).Add<HomeScrollItem>();
    // Read once, here, so the page must have its list before it builds cells.
    cell._list = page->_HomeBottomUICtrl;
    AddLoginRow(cell, page);
    AddRankingRow(cell, page);
    AddFeaturedRow(cell);
    AddFreeRubyRow(cell);
    AddRouletteRow(cell);
    AddMoreGamesRow(cell);
    return cell;
}

}  // namespace SW
