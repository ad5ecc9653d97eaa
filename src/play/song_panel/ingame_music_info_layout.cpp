/*
 * Builds the song panel, hidden, and fills in the members that IngameMusicInfo works with. The
 * song card, the mode cards and their descriptions hang from one group. The lane keys, the touch
 * area and the back button hang from the screen itself, so they stay put when that group moves.
 * Texts that depend on the song start empty or as a dash until a song is set.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/draw/canvas/canvas.h"
#include "play/scene/screen_order.h"
#include "play/song_panel/ingame_music_info.h"
#include "ui/layout/layout.h"
#include "ui/movers/mover_layout.h"

namespace SW {
namespace {

using namespace ui;

constexpr float kPanelWidth = 620;
constexpr float kCardTop = 140;
// The song card ends at 140 + 380 = 520, so the modes start 40 below it.
constexpr float kModesTop = 560;
// Two cards of 298 in a width of 620 leave a gap of 24, and the offset below comes to (620 - 298)
// / 2 = 161 to either side.
constexpr Vec2 kModeSize{298, 330};
// From the screen's middle to that of a mode's card.
constexpr float kModeOffset = (kPanelWidth - kModeSize.x) / 2;
constexpr Vec2 kFigureSize{200, 200};
constexpr float kSlideSeconds = 0.2f;
// Matches PlayInfo's kMaxStars and kMaxCrowns, which are set separately.
constexpr int kPoints = 3;
constexpr std::array kLaneKeys{"D", "F", "J", "K"};

void AddSongCard(IngameMusicInfo& panel) {
    const CardParts card =
        Put(panel._musicInfoGroup, AtTop(kCardTop), Card({kPanelWidth, 380, theme::kCream, theme::kPanelRadius, 1}));
    // Only the card is moved here; each mode slot has a mover of its own.
    panel._musicInfoAppearDisappear = SlidingIn(card, {0, 600}, kSlideSeconds);
    const Column body(card, {.gap = theme::kSmallGap, .padding = {40, 40, 40, 20}});
    panel._titleText = body.Add(Label("", theme::kTitle));
    panel._artistText = body.Add(Label("", theme::kBody.In(theme::kMuted)));

    const ImageRef plaque = Put(body.Add(Box(0, 112)), AtCentre().Sized(320, 96), Pill(theme::kPlum));
    const Row row(plaque, {.gap = theme::kSmallGap});
    auto& points = row.object->Add<SongPoints>();
    for (int index = 0; index < kPoints; ++index) points._pointImages.push_back(row.Add(Icon(icon::kStar, 72)));
    points._emptyPointColor = theme::kLavender.WithAlpha(0.45f);
    points._starPointColor = theme::kGold;
    points._starEmptySprite = engine::LoadSprite(icon::kStar);
    points._crownEmptySprite = engine::LoadSprite(icon::kCrown);
    points._crownPointSprites = engine::LoadSprites("song_panel/crown");
    points._crownSpriteChangeTime = 0.13f;
    panel._points = points;

    body.Add(Rule());
    const Row best(body, {.height = 64});
    best.AddGrowing(LocalisedLabel("PANEL_BEST_SCORE", theme::kSection));
    panel._preScoreText = best.Add(Label("-", theme::kTitle.Right()));
    // The negative offset lifts the badge over the card's upper edge. ShowRecord decides whether
    // it shows.
    panel._clearIconGroup = Put(card, AtTop(-24), Badge("PANEL_CLEARED", 220, theme::kTeal)).object;
}

// Gives the face of the card, on which its picture goes.
Ref<Object> ModeCard(Node parent, const Caption& name, Color color, Color ink = theme::kWhite) {
    const CardParts card = Put(parent, Stretch(), Card({.color = color, .radius = theme::kPanelRadius, .lift = 1}));
    Put(card, AtBottom(30).Inset(theme::kGap), LocalisedLabel(name, theme::kTitle.In(ink)));
    return card.object;
}

// `side` is -1 for the left slot and 1 for the right. It places the slot and also turns the
// slide's offset of 400 towards that side.
Ref<Object> ModeSlot(IngameMusicInfo& panel, float side) {
    const Ref<Object> slot =
        Put(panel._modeSelectGroup, AtTop(kModesTop, side * kModeOffset), Box(kModeSize.x, kModeSize.y));
    panel._modeSelectBtnAppearDisappearList.push_back(SlidingIn(slot, {side * 400, 0}, kSlideSeconds));
    return slot;
}

void AddModes(IngameMusicInfo& panel) {
    panel._modeSelectGroup = Group(panel._musicInfoGroup, "Modes");
    const Ref<Object> clear = ModeCard(ModeSlot(panel, -1), "PANEL_MODE_CLEAR", theme::kTeal);
    MakeButton(clear, BIND(panel, IngameMusicInfo::OnClickClearModeStart));
    panel._clearModeSkeleton = Put(clear, AtTop(30), Figure("common/guitar", kFigureSize, "idle"));
    // SetMusicInfo picks from this by the number of the instrument type, so the order matters: 0
    // gives the guitar and 1 the piano.
    panel._clearModeSkeletonData = {engine::LoadSkeleton("common/guitar"), engine::LoadSkeleton("song_panel/piano")};

    // The open and the locked card share this slot, so a single mover carries both and ShowModes
    // turns on one of the two.
    const Ref<Object> slot = ModeSlot(panel, 1);
    const Ref<Object> endless = ModeCard(slot, "PANEL_MODE_ENDLESS", theme::kViolet);
    MakeButton(endless, BIND(panel, IngameMusicInfo::OnClickSpeedUpChallengeModeStart));
    panel._endlessModeSkeleton = Put(endless, AtTop(30), Figure("song_panel/endless", kFigureSize, "idle"));
    // Starts hidden, with the locked card in view, until ShowModes is told whether the song is
    // cleared.
    panel._ChallangeModeEnableGrouop = Hidden(endless);

    const Ref<Object> locked = ModeCard(slot, "PANEL_MODE_ENDLESS", theme::kNight, theme::kLavender);
    Put(locked, AtTop(40), Icon(icon::kLock, 100, theme::kLavender));
    Put(locked, AtTop(150).Sized(250, 76),
        LocalisedParagraph("PANEL_MODE_LOCKED", theme::kDetail.In(theme::kLavender)));
    panel._ChallangeModeDisableGrouop = locked;
}

void AddModeDescriptions(IngameMusicInfo& panel) {
    panel._modeSelectDescGroup = Group(panel._musicInfoGroup, "Descriptions");
    const auto describe = [&](const char* key, float side) {
        // The text begins 12 below its card, at 560 + 330 + 12 = 902, and is 20 narrower than the
        // card.
        const Place place = AtTop(kModesTop + kModeSize.y + 12, side * kModeOffset).Sized(kModeSize.x - 20, 76);
        Put(panel._modeSelectDescGroup, place, LocalisedParagraph(key, theme::kDetail.OnDark()));
    };
    describe("PANEL_MODE_CLEAR_DESC", -1);
    describe("PANEL_MODE_ENDLESS_DESC", 1);
}

Ref<Object> TouchToPlay(IngameMusicInfo& panel) {
    const Ref<Object> area = Group(panel.Owner(), "TouchToPlay");
    // Shares its handler with the clear card, so the same press lock covers both.
    MakeButton(area, BIND(panel, IngameMusicInfo::OnClickClearModeStart), 1);
    Put(area, AtTop(kModesTop + 30), Figure("song_panel/touch", kFigureSize, "idle"));
    Put(area, AtTop(kModesTop + 260).Inset(50), LocalisedLabel("PANEL_TOUCH_TO_PLAY", theme::kTitle.OnDark()));
    return Hidden(area);
}

// Each key stands in its lane. Beneath them is room for a two-line toast.
void AddLaneKeys(Node screen) {
    constexpr float kKeySize = 84, kLaneWidth = 180, kKeysBottom = 128;
    Put(screen, AtBottom(kKeysBottom + kKeySize + 20).Inset(50),
        LocalisedLabel("PANEL_LANE_KEYS", theme::kDetail.OnDark()));
    // The gap of 180 - 84 = 96 puts the key centres one lane width apart.
    const Row keys(screen, AtBottom(kKeysBottom), {.gap = kLaneWidth - kKeySize, .height = kKeySize});
    for (const char* letter : kLaneKeys) {
        const ImageRef side = keys.Add(Sized(kKeySize, kKeySize, Rounded(theme::kViolet, theme::kSmallRadius)));
        // Leaving 8 free at the bottom lets the violet side show as the key's front edge.
        const ImageRef top = Put(side, Stretch({0, 0, 0, 8}), Rounded(theme::kCream, theme::kSmallRadius));
        Put(top, AtCentre(), InAnyScript(Label(letter, theme::kTitle.In(theme::kPlum))));
    }
}

}  // namespace

Ref<IngameMusicInfo> BuildIngameMusicInfo() {
    const Ref<Object> screen = Hidden(ScreenCanvas("IngameMusicInfo", screen_order::kSongPanel));
    // Disappear fades the panel's own object, so the canvas group has to be on this one.
    screen->Add<engine::CanvasGroup>();
    auto& panel = screen->Add<IngameMusicInfo>();
    // Takes the presses that miss the panel's controls, or they could reach the run controls on
    // the screen behind.
    DuskBackdrop(screen)->hitTarget = true;
    Put(screen, AtBottom().Sized(0, 640), Picture(art::kFade, theme::kDim.WithAlpha(0.5f)));
    AddLaneKeys(screen);
    // Must exist before the song card, the modes and the descriptions are added, since they are
    // placed in it.
    panel._musicInfoGroup = Group(screen, "Song");
    AddSongCard(panel);
    AddModes(panel);
    AddModeDescriptions(panel);
    panel._touchToPlayObject = TouchToPlay(panel);
    // It lies exactly over the pause button.
    panel._backBtnObject = Put(screen, AtTopLeft(theme::kMargin, theme::kMargin),
                               IconButton(icon::kBack, BIND(panel, IngameMusicInfo::OnClickReturnToHome),
                                          {.size = 72, .face = theme::kViolet}))
                               .object;
    return panel;
}

}  // namespace SW
