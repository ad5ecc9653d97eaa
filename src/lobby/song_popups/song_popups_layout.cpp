/*
 * Builds three song popups in code. Each builder makes a frame, fills its panel and stores in the
 * popup's public fields the widgets that the popup changes later. Buttons are bound to the popup's
 * own handlers as they are made. The popups use these fields without testing them, so a builder
 * has to fill them before the popup is opened.
 */
#include "base/text/format.h"
#include "lobby/song_popups/secret_music_unlock_pop.h"
#include "lobby/song_popups/speed_up_challenge_unlock_popup_ui.h"
#include "lobby/song_popups/start_music_pop.h"
#include "ui/layout/layout.h"
#include "ui/widgets/celebration.h"

namespace SW {
namespace {

using namespace ui;

// The frames count from 1, so the pictures song_popups/new/1 to song_popups/new/4 must exist.
constexpr int kNewFrames = 4;

ImageRef Sunset() {
    return Picture("song_popups/sunset");
}

void AddSpeedUpBonus(SpeedUpChallengeUnlockPopupUI& popup, Node panel) {
    // The outer group is switched on and off, while the inner one is scaled. Two objects keep the
    // growing apart from the placing.
    popup._bonusRewardGroup = Put(panel, AtCentre(0, -170), Box(340, 130));
    const Ref<Object> bonus = popup._bonusRewardScaleGroup = Group(popup._bonusRewardGroup, "Scale");
    const ImageRef plate = Put(bonus, Stretch(), Pill(theme::kPlum));
    popup._bonusRewardSkeleton = Put(bonus, AtLeft(22), Figure("song_popups/bonus_coin", Vec2(96)));
    popup._bonusRewardText = Put(bonus, Stretch({128, 32, 24, 24}), Label("", theme::kDisplay.OnDark()));
    // SetBonusProgress fades just the graphics in this list. One added to the bonus but not listed
    // would grow at its full alpha.
    popup._bonusRewardAlphaGraphics = {plate, popup._bonusRewardSkeleton, popup._bonusRewardText};
    // Hangs on the outer group, so it appears with the bonus but does not grow or fade with it.
    Put(popup._bonusRewardGroup, AtCentre(), Confetti());
}

}  // namespace

Ref<StartMusicPop> BuildStartMusicPop() {
    auto [popup, panel] = PopupFrame<StartMusicPop>({.title = "FIRST_PLAY_TITLE"});
    const Column body(panel, {.gap = theme::kGap});
    const ImageRef scene = body.Add(Sunset());
    Put(scene, AtLeft(20), Figure("common/guitar", Vec2(200), "idle"));
    Put(scene, AtRight(theme::kLargeGap), Figure("song_popups/how_to_play", {280, 300}, "idle"));
    body.Add(LocalisedParagraph("FIRST_PLAY_HINT"));

    const Column song(body, {.gap = 0, .padding = All(theme::kGap)});
    CardBehind(song, {.lift = 0.25f});
    song.Add(LocalisedLabel("FIRST_PLAY_SONG", theme::kDetail));
    popup->_musicTitle = song.Add(Label("", theme::kTitle));
    body.Add(PrimaryButton("FIRST_PLAY_START", BIND(popup, StartMusicPop::OnClickPlay), {.icon = icon::kPlay}));
    // Unlike the other two, this popup is returned hidden. OpenPop sets its owner active again
    // before showing it.
    return Hidden(popup);
}

Ref<SecretMusicUnLockPop> BuildSecretMusicUnLockPop() {
    auto [popup, panel] = PopupFrame<SecretMusicUnLockPop>({.title = "SECREATMUSIC_TITLE"});
    // Placed on the main group and not in the column below, so it takes no room there. The object
    // is kept because Init hides it and the delay brings it back.
    popup->_closeBtnGroupObj =
        CloseButtonOn(popup->_mainUIGroup, BIND(popup, SecretMusicUnLockPop::OnClickClose)).object;
    const Column body(panel, {.gap = theme::kGap});
    const ImageRef scene = body.Add(Sunset());
    Put(scene, AtCentre(), Halo(300));
    popup->_instrumentIcon = Put(scene, AtCentre(-20, 0), Icon(art::kGuitar, 220));
    // The position is the instrument type: 0 gives the guitar and 1 the piano. With a type of 2 or
    // more the icon keeps its sprite.
    popup->_instrumentSprite = {engine::LoadSprite(art::kGuitar), engine::LoadSprite(art::kPiano)};
    Put(scene, AtCentre(110, -66), Figure("song_popups/secret_lock", Vec2(100), "idle", 0.55f));
    popup->_musicStageIndex = Put(scene, AtTopLeft(16, 16), Badge(Plain(), 72, theme::kPlum)).text;

    const Column song(body, {.gap = 0});
    popup->_musicTitle = song.Add(Label("", theme::kTitle));
    popup->_singer = song.Add(Label("", theme::kBody.In(theme::kMuted)));
    body.Add(Rule());

    const Row count(body, {.gap = 14, .height = 52});
    // The whole row is kept, so that the caption disappears together with the number when no
    // advertisement is left.
    popup->_adRemainCountObj = count.object;
    count.Add(LocalisedLabel("SECRET_MUSIC_VIDEOS_LEFT"));
    popup->_adRemainCount = count.Add(Badge(Plain(), 64)).text;
    body.Add(RewardButton("SECRET_MUSIC_UNLOCK", BIND(popup, SecretMusicUnLockPop::OnClickPlay)));
    return popup;
}

Ref<SpeedUpChallengeUnlockPopupUI> BuildSpeedUpChallengeUnlockPopup() {
    auto [popup, panel] = StageFrame<SpeedUpChallengeUnlockPopupUI>();
    const Ref<Object> stand = Put(panel, AtCentre(0, 220), Halo(900));
    // No animation is named here, since OpenAnimation starts the loop.
    popup->_speedUpSkeleton = Put(stand, AtCentre(), Figure("song_popups/speed_dial", Vec2(340)));
    for (int frame = 1; frame <= kNewFrames; ++frame) {
        popup->_speedUpSprites.push_back(engine::LoadSprite(base::Format("song_popups/new/{0}", frame)));
    }
    popup->_speedUpNewImage = Put(stand, AtCentre(150, 130), Picture("song_popups/new/1"));
    Put(popup->_speedUpNewImage, AtCentre().Inset(34), LocalisedLabel("SPEED_UP_NEW", theme::kHeading.OnDark()));

    Put(panel, AtCentre(0, -30).Inset(theme::kLargeGap), LocalisedLabel("RESULT_ENDLESS_OPEN", theme::kTitle.OnDark()));
    AddSpeedUpBonus(*popup, panel);
    const Action close = BIND(popup, SpeedUpChallengeUnlockPopupUI::OnClickClose);
    // Kept as an object so that Init can hide the button until the bonus has grown.
    popup->_closeBtnObject = Put(panel, AtCentre(0, -350), PrimaryButton("CONFIRM", close, {.width = 340})).object;
    return popup;
}

}  // namespace SW
