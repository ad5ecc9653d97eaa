/*
 * Fills two gallery pages with live samples of the tween, random mover, skeleton, gradient and
 * layout grid code. MotionPage and EffectsPage open a titled card for each group and hand it, or a
 * row made in it, to a helper. A helper builds its widgets first, adds the moving component to a
 * widget's object, sets its public fields and last ties buttons to it. Button actions outlive the
 * helper that made them, so they hold components or copied references and not the helper's own
 * locals.
 */
#include "app/gallery/pages.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/screen/screen.h"
#include "ui/movers/animator_speed.h"
#include "ui/movers/appear_disappear_move_object.h"
#include "ui/movers/random_movers.h"
#include "ui/movers/shake_object.h"
#include "ui/rendering/gradient_image.h"
#include "ui/rendering/material_utility.h"
#include "ui/rendering/skeleton_utility.h"
#include "ui/screen/screen_setter.h"
#include "ui/sessions/single_tweens.h"
#include "ui/sessions/tween_session_action.h"

namespace app::gallery {

using namespace ui;

namespace {

using engine::Ease;

// An icon that is free to move, over its name.
Object& Exhibit(const Row& row, std::string name, std::string_view picture) {
    const Ref<Object> stand = row.Add(Box(0, 130));
    Put(stand, AtBottom(), Label(std::move(name), theme::kSmall));
    // Hands back the icon's own object and not the stand, so a component added to the result moves
    // the picture while the name stays where it is.
    return Put(stand, AtCentre(0, 16), Icon(picture, 64))->Owner();
}

// Works for a preset whose component has a session pointer. The step comes back by reference, so a
// caller can still change its type or end points after the shared settings are made.
template <class Preset>
TweenerSession& Swinging(Object& object) {
    TweenerSession& step = *object.Add<Preset>().session;
    step.loopType = TweenStep::LoopType::PingPong;
    step.duration = 0.8f;
    return step;
}

void AddPresets(const Row& row) {
    Swinging<TweenAlpha>(Exhibit(row, "Alpha", art::kHeart));
    Swinging<TweenColor>(Exhibit(row, "Colour", art::kStar));
    // The y of 16 repeats the offset that Exhibit gives its icon, so the swing is level, from 20
    // left of centre to 20 right. Change both together.
    TweenerSession& move = Swinging<TweenPosition>(Exhibit(row, "Position", art::kRuby));
    move.type = TweenStep::TweenType::LocalMove;
    move.from = {-20, 16, 0};
    move.to = {20, 16, 0};
    Swinging<TweenRotation>(Exhibit(row, "Rotation", art::kGold));
    Swinging<TweenScale>(Exhibit(row, "Scale", art::kCrown)).to = Vec3(1.3f);
}

void AddSequence(const Column& card) {
    using Type = TweenStep::TweenType;
    const Ref<Object> track = card.Add(Sized(0, 120, Rounded(theme::kLinen)))->Owner();
    // The star is placed at -230, where the LocalMoveX step starts, so that step begins without a
    // jump and carries it 460 to the right.
    auto& session = Put(track, AtCentre(-230), Icon(art::kStar, 64))->Owner().Add<TweenSession>();
    session.playType = TweenSession::PlayType::Continue;
    session.playOnWake = false;
    const TweenStep steps[] = {
        {.isContinue = true, .type = Type::LocalRotate, .to = {0, 0, -360}, .blendTime = 0, .easing = Ease::InOutSine},
        {.type = Type::LocalMoveX, .from = Vec3(-230), .to = Vec3(230), .easing = Ease::InOutSine},
        {.type = Type::Scale, .from = Vec3(1), .to = Vec3(1.5f), .easing = Ease::OutElastic},
    };
    // Each step is built into a shared session of its own, so nothing depends on the local array
    // once this function returns.
    for (const TweenStep& step : steps) session.AddSession(std::make_shared<TweenerSession>(step));
    auto& action = session.Owner().Add<SW::TweenSessionAction>();
    // Reset runs before the tween list and the delay are set, so these two values are the ones
    // that stay.
    action.Reset();
    action.tweens = {{.index = 0}};
    action.delay = 0.3f;

    const Row buttons(card, {});
    // The captured reference leads to the component itself, not to a local, so the action stays
    // good after this function returns for as long as the component lives.
    buttons.Add(TryButton("Play", Tie(session, [&session] { session.Play(); })));
    buttons.Add(TryButton("Reverse", Tie(session, [&session] { session.PlayReverse(); })));
    buttons.Add(TryButton("One step", BIND(action, SW::TweenSessionAction::Play)));
}

// Takes the base type, so that the image fade and the object fade below share one set of limits: a
// top alpha of 1 and times from 1 to 2.
void Pulse(SW::RandomFade& fade) {
    fade._isPingpong = true;
    fade._maxAlpha = fade._minAniTime = 1;
    fade._maxAniTime = 2;
}

// A renderer of the world, sorted above the canvas, that covers a widget.
Ref<engine::SpriteRenderer> WorldSpriteOver(Object& widget, std::string_view picture) {
    auto& renderer = widget.AddChild("Sprite").Add<engine::SpriteRenderer>(engine::LoadSprite(picture),
                                                                           theme::kScreenOrder.sortingOrder + 1);
    // Brings the sprite to the widget's width. With 100 pixels to a unit, a sprite 128 pixels wide
    // is 1.28 units, and over a widget 64 wide the scale is 64 / 128 * 100 = 50, which gives 1.28
    // * 50 = 64. Width alone decides, so the sprite keeps its proportions, and the widget must
    // have its size before this call.
    const float scale = widget.Size().x / renderer.sprite->size.x * engine::screen::kPixelsPerUnit;
    renderer.Owner().localScale = {scale, scale, 1};
    return renderer;
}

void AddRandomMovers(const Row& row) {
    auto& fade = Exhibit(row, "Alpha", art::kHeart).Add<SW::RandomAlpha>();
    fade._alphaImageList = {fade.Owner().Get<engine::Image>()};
    Pulse(fade);

    Object& anchor = Exhibit(row, "Sprite", art::kStar);
    // The icon's own image is switched off so that it does not show beneath the world sprite. The
    // object stays, as it gives the sprite its parent and its size.
    anchor.Get<engine::Image>()->SetEnabled(false);
    auto& glow = anchor.Add<SW::RandomAlphaObject>();
    glow._alphaObjectList = {WorldSpriteOver(anchor, art::kStar)};
    Pulse(glow);

    auto& colour = Exhibit(row, "Colour", art::kDisc).Add<SW::RandomColorObject>();
    colour._minColor = theme::kPlum;
    colour._maxColor = theme::kGold;
    // Equal lower and upper limits leave no range for the time, so just the colour is left to
    // vary. The movers below fix their times in the same way.
    colour._minColorTime = colour._maxColorTime = 0.6f;

    auto& wander = Exhibit(row, "Position", art::kRuby).Add<SW::RandomMoveObject>();
    wander._moveDistance = {60, 36};
    wander._minMoveTime = wander._maxMoveTime = 0.4f;
    wander._isSpline = true;

    auto& turn = Exhibit(row, "Rotation", art::kGuitar).Add<SW::RandomRotate>();
    // Just z is set, which turns the icon in the plane of the screen, up to 60 degrees either way.
    turn._minRotate.z = -60;
    turn._maxRotate.z = 60;
    turn._minAniTime = turn._maxAniTime = 0.6f;
    turn._tweenTypeList = {Ease::OutBack, Ease::InOutSine};

    auto& size = Exhibit(row, "Scale", art::kCrown).Add<SW::RandomScaleObject>();
    size._minScale = Vec3(0.6f);
    size._maxScale = Vec3(1.3f);
    size._minScaleTime = size._maxScaleTime = 0.5f;
}

void AddSlideAndShake(const Column& card) {
    const Ref<Object> window = card.Add(Sized(0, 120, Rounded(theme::kLinen)))->Owner();
    // The mask cuts the panel off at the window's edge as it slides out.
    window->Add<engine::RectMask>();
    const ImageRef panel = Put(window, AtCentre().Sized(300, 84), Rounded(theme::kPlum, theme::kSmallRadius));
    // The gift lies inside the panel, so the slide moves the panel and the shake moves the gift,
    // and the two never set the position of the same object.
    const Ref<Object> gift = Put(panel, AtCentre(), Icon(art::kGift, 64))->Owner();

    auto& slide = panel->Owner().Add<SW::AppearDisappearMoveObject>();
    // At -480 the right edge of the 300 wide panel is at -480 + 150 = -330, so it is out of sight
    // if the window reaches no more than 330 to the left of its centre.
    slide._disAppearPosition = {-480, 0, 0};
    slide._tweenType = Ease::OutCubic;
    slide._defaultMoveTime = 0.4f;
    auto& shake = window->Add<SW::ShakeObject>();
    shake._shakeObjectList = {{gift, true}};
    shake._shakeDistance = 0.06f;
    shake._shakeMoveTime = 0.4f;

    const Row buttons(card, {});
    buttons.Add(TryButton("Slide out", BIND(slide, SW::AppearDisappearMoveObject::DisAppear, true)));
    buttons.Add(TryButton("Slide in", Tie(slide, [&slide] { slide.AppearAction(); })));
    buttons.Add(TryButton("Shake", BIND(shake, SW::ShakeObject::StartShake)));
}

void AddPresents(const Column& card) {
    using namespace SWUtility;
    const Row row(card, {});
    const auto usual = row.Add(Figure("gallery/present", {280, 300}, "idle"));
    const auto quick = row.Add(Figure("gallery/present", {280, 300}, "idle"));
    quick->Owner().Add<SW::AnimatorSpeed>()._speed = 2.5f;

    const Row buttons(card, {});
    // The figure is captured by value, since the button runs this after the function has returned.
    // The idle is added after the opening on the same track 0, so the calls must keep this order.
    buttons.Add(TryButton("Open", [usual] {
        SkeletonUtility::SetAnimation(usual, 0, "open", false, true, 0.1f);
        SkeletonUtility::AddAnimation(usual, 0, "idle", true, true, 0.2f);
    }));
    // The flag lives inside the action, hence mutable. It flips before it is read, so the first
    // press tints violet, the second goes back to white, and so on.
    buttons.Add(TryButton("Material", [quick, isTinted = false]() mutable {
        engine::Material block;
        isTinted = !isTinted;
        MaterialUtility::SetMaterialValue(&block, quick, engine::Material::kTint,
                                          isTinted ? theme::kViolet : theme::kWhite);
    }));
}

void AddGradients(const Row& row) {
    using SW::GradientImage;
    for (const auto type : {GradientImage::Type::Horizontal, GradientImage::Type::Vertical}) {
        auto& effect = row.Add(Sized(0, 120, Solid(theme::kWhite)))->Owner().Add<GradientImage>();
        effect.GradientType = type;
        // Coral sits at 0.4, so gold blends into it over the first two fifths and plum takes the
        // longer rest.
        effect.EffectGradient = {{{theme::kGold, 0}, {theme::kCoral, 0.4f}, {theme::kPlum, 1}}};
    }
}

// The reference screen's layout grid, at a quarter of its size.
void AddLayoutGrid(const Column& card) {
    using SW::ScreenSetter;
    // Scales both the panel and the points in it. Using it for one alone would put the points off
    // the panel's grid.
    constexpr float kShrink = 0.25f;
    const Vec2 size = ScreenSetter::defaultTargetResolution * kShrink;
    const ImageRef screen =
        Put(card.Add(Box(0, size.y)), AtCentre().Sized(size.x, size.y), Rounded(theme::kInk, theme::kSmallRadius));
    // The counters are 8 bits wide, so both grid sizes must stay at 255 or below, or the loop
    // would wrap round and never end.
    for (std::uint8_t x = 0; x < ScreenSetter::GRID_X; ++x) {
        for (std::uint8_t y = 0; y < ScreenSetter::GRID_y; ++y) {
            // Turns the grid's world position into pixels and then shrinks it. The result is used
            // as an offset from the panel's centre.
            const Vec3 at = ScreenSetter::GridToWorld(x, y) * (ScreenSetter::pixelToUnit * kShrink);
            Put(screen, AtCentre(at.x, at.y).Sized(3, 3), Solid(theme::kGold));
        }
    }
}

}  // namespace

void MotionPage(const Column& page) {
    AddPresets(Row(Section(page, "Tween presets"), {.gap = 0}));
    AddSequence(Section(page, "Tween session"));
    AddRandomMovers(Row(Section(page, "Random movers"), {.gap = 0}));
    AddSlideAndShake(Section(page, "Slide and shake"));
}

void EffectsPage(const Column& page) {
    AddPresents(Section(page, "Skeletons, at two speeds"));
    AddGradients(Row(Section(page, "Gradients"), {}));
    AddLayoutGrid(Section(page, "Layout grid"));
}

}  // namespace app::gallery
