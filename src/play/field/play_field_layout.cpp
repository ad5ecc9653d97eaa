/*
 * Assembles the scene of a run and returns its play mode with the references filled in.
 * BuildPlayField makes the touch input first, then the mode object, and passes the mode to helpers
 * that take PlayFieldParts or NotePoolParts, so that they write straight into it. Background and
 * HUD live on canvases, while notes and touch effects live in world space, and kLaneX keeps the
 * two in line. The note kinds are handed over as builder functions with a parent each, so no note
 * is made here.
 */
#include "play/field/play_field_layout.h"

#include <array>

#include "play/clock/guitar_game_mode_settings.h"
#include "play/field/hud_layout.h"
#include "play/field/note_layouts.h"
#include "play/hud/ingame_bg_ui.h"
#include "play/mode/guitar_game_mode.h"
#include "play/run/play_info.h"
#include "play/touch/game_mode_input_manager.h"
#include "play/touch/touch_effect.h"
#include "ui/layout/layout.h"

namespace SW::Mode::Guitar {
namespace {

using namespace ui;

// In world units.
constexpr std::array kLaneX{-2.7f, -0.9f, 0.9f, 2.7f};
// Must equal the lane spacing, 1.8 world units, times kPixelsPerUnit; otherwise the dividers no
// longer fall midway between the strings.
constexpr float kLanePixels = 180;

// The notes sort among themselves by their chart index, inside the first of these.
constexpr int kNotesOrder = 100;
// Over the notes at 100 and under the HUD at 500, so a finger's sparks cover the notes but not the
// score.
constexpr int kTouchEffectsOrder = 200;
constexpr engine::Sorted kHudOrder{engine::sorting_layer::kDefault, 500};

constexpr Color kStringAtRest = Color::Hex(0xFFF3DC, 0.42f);
constexpr Color kSpark = Color::Hex(0xFFEFB8);

Object& WorldLayer(std::string name, int order) {
    Object& layer = engine::NewObject(std::move(name));
    // The group sorts everything below the layer as one block, whatever orders its children use
    // among themselves.
    layer.Add<engine::SortingGroup>().sortingOrder = order;
    return layer;
}

Ref<IngameBgUI> AddBackground(Node canvas) {
    const ImageRef sky = Put(canvas, Stretch(), Named("Sky", Solid(theme::kWhite)));
    auto& gradient = sky->Owner().Add<GradientImage>();
    gradient.GradientType = GradientImage::Type::Vertical;
    // A first sky, from plum to ink, which stands until LoadThemaBg brings a theme's colours.
    gradient.EffectGradient = {{{theme::kPlum, 0}, {theme::kInk, 1}}};

    auto& background = canvas->Add<IngameBgUI>();
    background._bgGradient = gradient;
    // Has no skeleton data yet; LoadThemaBg sets it.
    background._bgSkeleton = Group(canvas, "Scenery")->Add<engine::Skeleton>();
    background._bgSkeleton->hitTarget = false;
    return background;
}

Ref<Object> AddDividers(Node canvas, std::string name, float alpha) {
    // Both lane sets start hidden, so one of them has to be switched on before any lanes can be
    // seen.
    const Ref<Object> lanes = Hidden(Group(canvas, std::move(name)));
    for (const float x : {-kLanePixels, 0.0f, kLanePixels}) {
        Put(lanes, AtCentre(x).Sized(2, 0), Solid(theme::kWhite.WithAlpha(alpha)));
    }
    return lanes;
}

void AddLaneBackgrounds(Node canvas, PlayFieldParts& parts) {
    const Ref<Object> guitar = AddDividers(canvas, "GuitarLanes", 0.16f);
    for (const float x : kLaneX) {
        // Lanes are placed in world units and the canvas in pixels, so the scaling brings each
        // string in line with the notes of its lane.
        const Place place = AtCentre(x * engine::screen::kPixelsPerUnit);
        // Pushed in the order of kLaneX, so the index matches the lane number given in AddLanes.
        parts._noteLineSkeleton.push_back(Put(guitar, place, Figure("play/string", {2, 2})));
    }
    parts._noteLineDefalutColor = kStringAtRest;
    parts._noteLineHitColor = theme::kWhite;
    parts._noteLineHitColorDelayTime = 0.15f;
    parts._noteLineHitColorTweenTime = 0.4f;

    const Ref<Object> piano = AddDividers(canvas, "PianoLanes", 0.3f);
    Put(piano, AtBottom(), Picture("lanes/keys"));
    // The guitar lanes are entry 0 and the piano lanes entry 1.
    parts._noteLineObj = {guitar, piano};
}

void AddLanes(PlayFieldParts& parts) {
    parts._noteStartposGroup = engine::NewObject("LaneStarts");
    parts._noteEndposGroup = engine::NewObject("LaneEnds");
    // Lanes are numbered 0 to 3 from left to right, from -2.7 to 2.7. Start and end share an x and
    // lie at height 0 within their groups, so moving a group moves that end of all lanes together.
    for (int lane = 0; const float x : kLaneX) {
        parts._noteLines.push_back({lane++, parts._noteStartposGroup->AddChild("Start", {.position = {x, 0}}),
                                    parts._noteEndposGroup->AddChild("End", {.position = {x, 0}})});
    }
}

void AddNoteTemplates(NotePoolParts& parts) {
    Object& notes = WorldLayer("Notes", kNotesOrder);
    parts._startNotePrefab = BuildStartNote;
    parts._startNoteParent = notes.AddChild("Start");
    parts._tapNotePrefab = BuildTapNote;
    parts._tapNoteParent = notes.AddChild("Tap");
    parts._longNotePrefab = BuildLongNote;
    parts._longNoteParent = notes.AddChild("Long");
    parts._missNotePrefab = BuildMissNote;
    parts._missNoteParent = notes.AddChild("Miss");
    parts._bonusNotePrefab = BuildBonusNote;
    parts._bonusNoteParent = notes.AddChild("Bonus");
    parts._bonusBoxNotePrefab = BuildBonusBoxNote;
    parts._bonusBoxNoteParent = notes.AddChild("BonusBox");
}

// Unscaled time keeps the sparks moving while game time is slowed or stopped. The two arguments
// separate a single puff from a steady stream.
engine::ParticleSettings Sparks(int burst, float perSecond) {
    return {.sprite = engine::LoadSprite(art::kSparkle),
            .burst = burst,
            .perSecond = perSecond,
            .unscaledTime = true,
            .leavesTrail = true,
            .lifetime = {0.28f, 0.48f},
            .speed = {1.8f, 4.2f},
            .width = {0.18f, 0.4f},
            .spin = {-180, 180},
            .gravity = {0, -3},
            .endScale = 0.3f};
}

Ref<Object> BuildFingerSparks() {
    Object& object = engine::NewObject("FingerSparks");
    // Four sparks at once and then 26 a second; with a mean life of 0.38 seconds, about ten are
    // alive at a time.
    object.Add<engine::ParticleEmitter>(Sparks(4, 26)).color = kSpark;
    return object;
}

Ref<Object> BuildLiftRipple() {
    Object& object = engine::NewObject("LiftRipple");
    // A rate of 0 leaves just the burst of 7, for a single puff.
    object.Add<engine::ParticleEmitter>(Sparks(7, 0)).color = kSpark;
    // The ring has its own emitter because its sprite and growth differ. It widens from 0.6 to 0.6
    // x 3.4 = 2.04 in 0.32 seconds, and equal ends of a range make each ring the same.
    object.AddChild("Ring").Add<engine::ParticleEmitter>(
        engine::ParticleSettings{.sprite = engine::LoadSprite("hud/ripple"),
                                 .burst = 1,
                                 .unscaledTime = true,
                                 .lifetime = {0.32f, 0.32f},
                                 .width = {0.6f, 0.6f},
                                 .endScale = 3.4f});
    return object;
}

void AddTouch() {
    engine::NewObject("Input").Add<GameModeInputManager>();
    Object& layer = WorldLayer("TouchEffects", kTouchEffectsOrder);
    auto& effect = layer.Add<TouchEffect>();
    effect._particlePrefab = BuildFingerSparks;
    effect._touchEndEffectPrefab = BuildLiftRipple;
    effect._particleParent = effect._touchEndEffectParent = layer;
}

}  // namespace

Ref<GuitarGameMode> BuildPlayField() {
    // First, so that a touch meets the tiles where the player saw them, before the frame moves them on.
    AddTouch();

    Object& object = engine::NewObject("GuitarGameMode");
    const Ref<GuitarGameModeSettings> settings = object.Add<GuitarGameModeSettings>();
    auto& mode = object.Add<GuitarGameMode>();
    mode._gameModeSettings = settings;

    const Ref<Object> backdrop = ScreenCanvas("Backdrop", theme::kBackdropOrder);
    mode._ingameBgUI = AddBackground(backdrop);
    // Added after the sky, so that strings and dividers lie in front of it.
    AddLaneBackgrounds(backdrop, mode);
    AddLanes(mode);
    AddNoteTemplates(mode);
    BuildHud(ScreenCanvas("Hud", kHudOrder), mode);

    mode._playInfo = object.Add<PlayInfo>();
    // Has to follow BuildHud, which sets _playScoreUI; any earlier, the run record would get an
    // empty reference.
    mode._playInfo->_playScoreUI = mode._playScoreUI;
    return mode;
}

}  // namespace SW::Mode::Guitar
