// The looks of all four kinds of song card.
#include "lobby/songs/song_title.h"
#include "lobby/songs/special_song_card.h"
#include "lobby/songs/stage_song_cards.h"
#include "play/song_panel/song_points.h"
#include "ui/layout/layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kCoverSize = 115;
constexpr float kCoverInset = 15;
// The texts start one gap to the right of the cover, at 15 + 115 plus the gap.
constexpr float kTextLeft = kCoverInset + kCoverSize + theme::kGap;
constexpr float kActionWidth = 164;
constexpr float kActionInset = 20;
// The texts end a small gap before the action button, which takes 20 + 164 from the right edge.
constexpr float kTextRight = kActionInset + kActionWidth + theme::kSmallGap;
constexpr ButtonOptions kActionSize{.width = kActionWidth, .height = theme::kSmallButtonHeight};
constexpr float kPointSize = 34;
constexpr int kPointCount = 3;
// Numbered from 0, so the sprites run from songs/crown/0 to songs/crown/6.
constexpr int kCrownFrames = 7;

// The heights of a card's three lines above its middle.
struct Lines {
    float title, artist, marks;
};
// In the first set the title stands 35 above the middle, the artist 1 below it and the marks 37
// below it.
constexpr Lines kTightLines{35, -1, -37};
constexpr Lines kRoomyLines{44, 8, -38};
// Under a title of two lines, in a card of kTallSpecialCardHeight.
constexpr Lines kTallLines{52, -1, -50};

// What sets one kind of card apart from another. A builder names only the values that differ from
// these defaults.
struct CardStyle {
    CardOptions card;
    Color title = theme::kInk;
    Color detail = theme::kMuted;
    Color cover = theme::kViolet;
    Lines lines = kTightLines;
    int titleLines = 1;
};

// Stretches a widget from kTextLeft to kTextRight, each measured from its own edge of the card.
// Were they 150 and 200, the centre would move 25 to the left and each side be inset by 175, which
// leaves 150 free on the left and 200 on the right.
template <class Widget>
Widget PutOnLine(Node card, float y, Widget widget) {
    return Put(card, AtCentre((kTextLeft - kTextRight) / 2, y).Inset((kTextLeft + kTextRight) / 2), widget);
}

Place AtAction() {
    return AtRight(kActionInset);
}

// The cover is handed back beside the card because the builders still add to it, and the card has
// no field for it.
template <class Kind>
struct CardFrame {
    Ref<Kind> card;
    ImageRef cover;
};

// Makes the parts that all kinds share. Kind has to offer SongCard's fields, since they are filled
// here.
template <class Kind>
CardFrame<Kind> NewCard(const CardStyle& style) {
    Kind& card = Named("SongCard", Card(style.card)).object->Add<Kind>();
    const ImageRef cover =
        Put(card, AtLeft(kCoverInset).Sized(kCoverSize, kCoverSize), Rounded(style.cover, theme::kSmallRadius));
    // SongCard::Show uses the instrument type as the index, so the guitar has to stay at 0 and the
    // piano at 1.
    card._instrumentSprites = {engine::LoadSprite(art::kGuitar), engine::LoadSprite(art::kPiano)};
    card._instrumentImage = Put(cover, AtCentre(), Icon(art::kGuitar, 92));
    card._musicTitle =
        PutOnLine(card, style.lines.title, BuildSongTitle(theme::kHeading.Sized(31).In(style.title), style.titleLines));
    card._musicArtistText = PutOnLine(card, style.lines.artist, Label("", theme::kDetail.In(style.detail).Left()));
    return {card, cover};
}

void AddThemeCover(SongCard& card, ImageRef cover) {
    card._listBgImage = Put(cover, Stretch(), Solid(theme::kWhite));
    // NewCard has already put the instrument icon on the cover, so without this the theme picture
    // would hide it.
    card._listBgImage->Owner().MoveToBack();
}

Ref<SongPoints> Points(Color empty) {
    const StarRowParts stars = StarRow(kPointSize, empty, kPointCount);
    auto& points = stars.object->Add<SongPoints>();
    // The star row's own images serve as the points, and the colour they were built with is handed
    // over too.
    points._pointImages = stars.empty;
    points._emptyPointColor = empty;
    points._starEmptySprite = engine::LoadSprite(icon::kStar);
    points._crownEmptySprite = engine::LoadSprite(icon::kCrown);
    for (int frame = 0; frame < kCrownFrames; ++frame) {
        points._crownPointSprites.push_back(engine::LoadSprite("songs/crown/" + std::to_string(frame)));
    }
    return points;
}

Ref<Object> LikeButton(Color color, Action action) {
    return IconButton(icon::kHeart, std::move(action), {.size = 60, .face = theme::kClear, .ink = color}).object;
}

// The widgets go into `group` but are stored on `card`, so marks inside a group can be switched
// with it while ShowLike still finds them.
void AddMarks(SongCard& card, Node group, float y, const SongCardActions& actions, Color empty = theme::kEmpty) {
    // Three points of 34 take 102 before any gaps. They start 2 to the left of the texts, so the
    // heart stands 118 from their left edge.
    constexpr float kLikeLeft = kTextLeft + 116;
    card._points = Put(group, AtLeft(kTextLeft - 2, y), Points(empty));
    // Both hearts share one place. The empty one runs likeOn and the full one likeOff, and the
    // full one starts hidden until ShowLike swaps them.
    card._likeOffBtnObject = Put(group, AtLeft(kLikeLeft, y), LikeButton(empty, actions.likeOn));
    card._likeOnBtnObject = Put(group, AtLeft(kLikeLeft, y), Hidden(LikeButton(theme::kCoral, actions.likeOff)));
    card._rankObj = Put(group, AtLeft(kLikeLeft + 70, y), Hidden(Icon(icon::kRanking, kPointSize, empty)))->Owner();
}

Ref<Object> AddPlayButton(SongCard& card, Node group, Action play) {
    const ButtonParts button = Put(group, AtAction(), PrimaryButton("SONG_CARD_PLAY", std::move(play), kActionSize));
    // Added to the list that SyncSkeletons goes through; a glint left out would run to its own
    // time.
    card._syncSkeletonObjects.push_back(Put(button.face, AtTopRight(28, 20), Figure("songs/glint", {1, 1}, "idle")));
    return button.object;
}

void AddPreview(SpecialSongCard& card, ImageRef cover, Action preview) {
    // The whole cover takes the tap, not just the small disc in its corner.
    card._previewButton = MakeButton(cover, std::move(preview), 0.95f);
    const ImageRef disc = Put(cover, AtBottomRight(-6, -6).Sized(50, 50), Picture(art::kDisc));
    Put(disc, Stretch(4), Picture(art::kDisc, theme::kPlum));
    Put(disc, AtCentre(), Icon(icon::kSound, 26));
    card._previewIconObject = disc->Owner();
    // Put on the cover after the disc, so it lies over it when shown. It starts hidden.
    const ImageRef shade = Put(cover, Stretch(), Hidden(Rounded(theme::kInk.WithAlpha(0.85f), theme::kSmallRadius)));
    Put(shade, AtCentre(), Figure("songs/equalizer", {1, 1}, "idle"));
    card._equalizerObject = shade->Owner();
}

// Both this and AddHighlight build inside _lockGroup, so that group has to be made first.
void AddPrice(SpecialSongCard& card, Action unlock) {
    // A copy, because kActionSize is a constant shared with the other action buttons.
    ButtonOptions options = kActionSize;
    options.icon = art::kGold;
    const ButtonParts buy = Put(card._lockGroup, AtAction(), SecondaryButton(Plain(), std::move(unlock), options));
    card._buyBtn = buy.button;
    card._buyBtnImage = buy.face;
    card._unlockTypeImage = buy.icon;
    card._unlockCountText = buy.caption;
    card._goldSprite = engine::LoadSprite(art::kGold);
    card._rubySprite = engine::LoadSprite(art::kRuby);
    card._buyActiveBtnColor = theme::kViolet;
    card._buyInactiveBtnColor = theme::kSand;
    card._buyInactiveIconColor = theme::kWhite.WithAlpha(0.7f);
}

void AddHighlight(SpecialSongCard& card, Action highlight, float y) {
    constexpr Vec2 kSize{196, 54};
    // The button and the clock pill get the same place, so they cover each other if both are
    // active. Each has its own object on the card to switch it by.
    const Place place = AtLeft(kTextLeft, y - 2).Sized(kSize.x, kSize.y);
    const ButtonParts button =
        Put(card._lockGroup, place, RewardButton("SONG_CARD_TRY", std::move(highlight), {.height = kSize.y}));
    card._activeAdBtnObject = button.object;
    const BadgeParts count = CountBadgeOn(button.face);
    card._highlightPlayCountGroup = count.object;
    card._highlightPlayCountText = count.text;

    const ImageRef well = Put(card._lockGroup, place, Pill(theme::kLinen));
    card._highlightRemaindTimeGroup = well->Owner();
    card._highlightRemaindTimeText = Put(well, Stretch(Sides(12)), PriceTag(icon::kClock, "", theme::kDetail)).text;
}

}  // namespace

Ref<SongCard> BuildSongCard(const SongCardActions& actions) {
    // One of the two actions is enough to get the marks. With neither, title and artist close up
    // around the middle at 18 and -20, and the marks' height of 0 is not used.
    const bool hasMarks = actions.likeOn || actions.likeOff;
    const auto [card, cover] = NewCard<SongCard>({.lines = hasMarks ? kTightLines : Lines{18, -20, 0}});
    AddThemeCover(*card, cover);
    if (hasMarks) AddMarks(*card, card, kTightLines.marks, actions);
    AddPlayButton(*card, card, actions.play);
    return card;
}

Ref<LockedSongCard> BuildLockedSongCard() {
    const auto [card, cover] = NewCard<LockedSongCard>(
        {.card = {.color = theme::kLinen, .lift = 0}, .title = theme::kMuted, .cover = theme::kEmpty});
    card->_instrumentImage->color = theme::kWhite.WithAlpha(0.6f);
    // Takes the line of the marks, which this kind of card does not have.
    card->_reqLvtxt = PutOnLine(card, kTightLines.marks, Label("", theme::kSmall.In(theme::kPlum).Left()));
    // An empty box as wide as the action button centres the lock where other cards have their play
    // button.
    Put(Put(card, AtAction(), Box(kActionWidth, 1)), AtCentre(), Icon(icon::kLock, 68, theme::kDisabled));
    return card;
}

Ref<SecretSongCard> BuildSecretSongCard(const SongCardActions& actions, Action watchAd) {
    const auto [card, cover] = NewCard<SecretSongCard>({.card = {.color = theme::kPlum},
                                                        .title = theme::kWhite,
                                                        .detail = theme::kLavender,
                                                        .cover = theme::kNight,
                                                        .lines = {38, 1, -38}});
    card->_secretBox = Put(cover, AtCentre(0, -4), Figure("songs/secret_box", {1, 1}, "lock", 0.95f));
    // Places the icon made by NewCard a second time, moving it from the middle to the corner. It
    // goes to the front so that the box does not cover it.
    Put(cover, AtBottomRight(-14, -10).Sized(64, 64), card->_instrumentImage)->Owner().MoveToFront();
    // Just 7 below the artist's line at 1, so the two texts would run into each other if both were
    // shown.
    card->_reqLvtxt = PutOnLine(card, -6, Label("", theme::kDetail.In(theme::kGold).Left()));
    card->_lockIcon = Put(card, AtAction(), Box(kActionWidth, 1));
    Put(card->_lockIcon, AtCentre(), Icon(icon::kLock, 68, theme::kGlass));

    // Holds the marks and both buttons, so that one switch shows or hides them together.
    const Ref<Object> open = card->_playInfoGroup = Group(card, "Open");
    AddMarks(*card, open, -38, actions, theme::kWhite.WithAlpha(0.3f));
    card->_musicPlayButtonGroup = AddPlayButton(*card, open, actions.play);
    // Stands in the same place as the play button. Both objects are kept, so that the card can
    // show one without the other.
    const ButtonParts ad = Put(open, AtAction(), RewardButton("SONG_CARD_OPEN", std::move(watchAd), kActionSize));
    card->_adPlayButtonGroup = ad.object;
    card->_adRemainNumText = CountBadgeOn(ad.face).text;
    return card;
}

Ref<SpecialSongCard> BuildSpecialSongCard(const SpecialSongActions& actions, int titleLines) {
    // Only exactly 2 selects the tall lines, which need a card of kTallSpecialCardHeight. Any
    // other number gets the roomy ones.
    const Lines lines = titleLines == 2 ? kTallLines : kRoomyLines;
    const auto [card, cover] = NewCard<SpecialSongCard>({.lines = lines, .titleLines = titleLines});
    AddThemeCover(*card, cover);
    // The marks and the play button go into this group, the price and the highlight into the one
    // below. Cover, texts and preview belong to neither and so do not change with them.
    card->_unlockGroup = Group(card, "Unlocked");
    AddMarks(*card, card->_unlockGroup, lines.marks, actions.unlocked);
    AddPlayButton(*card, card->_unlockGroup, actions.unlocked.play);
    card->_lockGroup = Group(card, "Locked");
    AddPrice(*card, actions.unlock);
    // The highlight can use the height of the marks because those stand in the other group.
    AddHighlight(*card, actions.highlight, lines.marks);
    AddPreview(*card, cover, actions.preview);
    return card;
}

}  // namespace SW
