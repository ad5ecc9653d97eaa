/*
 * Builds one template object for each kind of note, dressed in the default skin. NewNote makes the
 * frame that all kinds share: a sorted root, a Note group and a touch area. NewTile adds a
 * one-sprite face, a skin and hit timing for the kinds that are a single tile. The public builders
 * then add what is special to their kind, and the long note gets its bodies and its highlight from
 * two helpers. Renderers have to exist before SetSkin is called, because the skin gives them their
 * sprites.
 */
#include "play/field/note_layouts.h"

#include <string>

#include "engine/animation/skeleton.h"
#include "play/notes/guitar_bonus_note.h"
#include "play/notes/guitar_long_note.h"
#include "play/notes/guitar_miss_note.h"
#include "play/notes/guitar_tap_note.h"
#include "play/touch/game_mode_input_manager.h"
#include "ui/theme/art.h"

namespace SW::Mode::Guitar {
namespace {

using Renderer = GuitarNoteBase::Renderer;

constexpr Vec2 kTile = GuitarNoteBase::kTileSize;
// The heights of the end caps' sprites, in world units. Two of the body's make exactly one tile.
constexpr float kBodyCap = kTile.y / 2;
// The highlight's caps differ from the body's, so the long note keeps separate sizes for them.
constexpr float kHighlightTopCap = 0.6f;
constexpr float kHighlightBottomCap = 0.8f;
constexpr float kFingerRingY = 0.45f;
constexpr float kHitFrameSeconds = 0.045f;
constexpr float kCoinScale = 0.85f;

// Within one note, from back to front.
enum NoteOrder { kBody, kMark, kHighlight, kFingerRing, kFlash };

engine::SpriteRef NoteSprite(std::string_view file) {
    return SkinUtility::LoadSkinSprite(file, SkinUtility::DefaultSkinIndex);
}

// The frames are `name` followed by _1, _2 and so on.
FlipBook NoteFlipBook(const std::string& name, int frames, float frameSeconds) {
    // Round brackets give a list of equal times, one for each frame. Four frames of 0.06 make 0.24
    // seconds, with sprites from name_1 to name_4. At least one frame is needed, as AddHighlight
    // reads the first sprite.
    FlipBook book{.frameTimes = std::vector(frames, frameSeconds)};
    for (int frame = 1; frame <= frames; ++frame)
        book.sprites.push_back(NoteSprite(name + "_" + std::to_string(frame)));
    return book;
}

// Without a sprite, for the skin or a flip-book to give it one.
Renderer Part(Object& parent, std::string name, int order = kBody, float y = 0) {
    return parent.AddChild(std::move(name), {.position = {0, y}}).Add<engine::SpriteRenderer>(nullptr, order);
}

// Returns the part it was given, so that a caller can create, dress and store it in one
// expression.
Renderer Showing(engine::SpriteRef sprite, Renderer part) {
    part->sprite = std::move(sprite);
    return part;
}

template <class Note>
Note& NewNote(std::string name) {
    Object& object = engine::NewObject(std::move(name));
    Note& note = object.Add<Note>();
    note._type = ObjectInputBase::AddRemoveType::Create_Destroy;
    // With a sorting group the parts' orders count within this note alone, so overlapping notes do
    // not mix their layers.
    note._sortingGroup = object.Add<engine::SortingGroup>();
    note._noteGroup = object.AddChild("Note");

    Object& touchArea = note._noteGroup->AddChild("TouchArea");
    touchArea.layer = GameModeInputManager::kInputObjectLayer;
    note._noteScalePositionGroup = touchArea;
    // The origin is at the foot, so the centre is raised by half a tile; the collider then reaches
    // from 0 to kTile.y.
    note._collider = note._colliderObj = touchArea.Add<engine::Collider>(kTile, Vec2(0, kTile.y / 2));
    return note;
}

// A note of one tile's length, whose face is one sprite.
template <class Note>
Note& NewTile(std::string name) {
    Note& note = NewNote<Note>(std::move(name));
    // The face has to be in place before SetSkin, which needs a renderer to dress.
    note._baseNote_Normal = Part(*note._noteGroup, "Face");
    note._notes = {note._baseNote_Normal};
    note.SetSkin(SkinUtility::LoadNoteSkinGroup(SkinUtility::DefaultSkinIndex));
    // Sized after SetSkin, since the number of hit sprites comes with the skin: 4 sprites would
    // get four delays of 0.045, or 0.18 seconds in all.
    note._baseSuccessSpritesAniDelay.assign(note._baseNote_SuccessAniSprites.size(), kHitFrameSeconds);
    return note;
}

// Builds two stacks of bottom, centre and top under separate parents, so that the waiting look and
// the played look can be swapped by switching two objects. The start mark belongs to the waiting
// stack alone.
void AddLongBodies(GuitarLongNote& note) {
    note._topImageSize = note._bottomImageSize = kBodyCap;

    Object& waiting = note._noteGroup->AddChild("Waiting");
    note._baseBottom_Normal = Part(waiting, "Bottom");
    note._baseCenter_Normal = Part(waiting, "Center");
    note._baseTop_Normal = Part(waiting, "Top");
    note._baseStart = Part(waiting, "Start", kMark);
    note._notes = {note._baseBottom_Normal, note._baseCenter_Normal, note._baseTop_Normal, note._baseStart};
    note._successInactiveList = {waiting};

    Object& played = note._noteGroup->AddChild("Played");
    note._baseBottom_Success = Part(played, "Bottom");
    note._baseCenter_Success = Part(played, "Center");
    note._baseTop_Success = Part(played, "Top");
    note._successActiveList = {played};

    // Tops and centres are listed across both stacks, so that a change of length can reach both
    // looks.
    note._noteTopObjectList = {note._baseTop_Normal->Owner(), note._baseTop_Success->Owner()};
    note._noteCenterObjectList = {note._baseCenter_Normal->Owner(), note._baseCenter_Success->Owner()};
}

void AddHighlight(GuitarLongNote& note) {
    note._frontPressTopImageSize = kHighlightTopCap;
    note._frontPressBottomImageSize = kHighlightBottomCap;

    Object& highlight = note._noteGroup->AddChild("Highlight");
    note._pressBottom = Part(highlight, "Bottom", kHighlight);
    note._pressCenter = Part(highlight, "Center", kHighlight);
    note._pressTop = Part(highlight, "Top", kHighlight);
    note._frontPressBodyObject = note._pressCenter->Owner();
    note._frontPressObject = note._pressTop->Owner();
    note._successFadeRendererList = {note._pressBottom, note._pressCenter, note._pressTop};
    note._successFadeTime = 0.3f;

    // Ring and flash are children of the highlight's top piece, so they travel with it. Their
    // orders put them over the highlight, with the flash in front.
    note._frontNoteEffectImage = Part(*note._frontPressObject, "FingerRing", kFingerRing, kFingerRingY);
    note._frontNoteEffect = NoteFlipBook("LongNote_ring", 4, 0.06f);
    note._frontDotEffectImage = Part(*note._frontPressObject, "DotFlash", kFlash, kFingerRingY);
    note._frontDotEffect = NoteFlipBook("LongNote_flash", 4, 0.03f);
    // The parts were made without a sprite, so the first frame is set by hand to give them one
    // before the flip-books run.
    note._frontNoteEffectImage->sprite = note._frontNoteEffect.sprites.front();
    note._frontDotEffectImage->sprite = note._frontDotEffect.sprites.front();
}

// Makes a loose dot with no parent. The long note keeps the function itself, so dots are made when
// they are asked for.
Ref<Object> BuildCenterDot() {
    Object& dot = engine::NewObject("Dot");
    dot.Add<engine::SpriteRenderer>(NoteSprite("LongNote_dot"), kMark);
    return dot;
}

}  // namespace

Ref<Object> BuildStartNote() {
    auto& note = NewTile<GuitarStartNote>("StartNote");
    // kBodyCap is half a tile, so the arrow sits in the middle of the face, and kMark draws it in
    // front.
    const Renderer arrow =
        Showing(engine::LoadSprite(ui::icon::kPlay), Part(*note._noteGroup, "Arrow", kMark, kBodyCap));
    note._notes.push_back(arrow);
    note._startObject = arrow->Owner();
    return note.Owner();
}

Ref<Object> BuildTapNote() {
    return NewTile<GuitarTapNote>("TapNote").Owner();
}

Ref<Object> BuildLongNote() {
    // Starts from NewNote, because the body has three pieces in place of NewTile's single face.
    auto& note = NewNote<GuitarLongNote>("LongNote");
    AddLongBodies(note);
    AddHighlight(note);
    note._scorePointer = note._noteGroup->AddChild("ScorePointer");
    note._baseCenterDot = BuildCenterDot;
    note._centerDotParent = note._noteGroup->AddChild("Dots");
    // Idle dots hang from the root, outside the Note group that holds the Dots parent.
    note._baseCenterDotPoolParent = note.Owner().AddChild("IdleDots");
    // Comes after both helpers, when the renderers that the skin dresses exist.
    note.SetSkin(SkinUtility::LoadNoteSkinGroup(SkinUtility::DefaultSkinIndex));
    return note.Owner();
}

Ref<Object> BuildMissNote() {
    auto& note = NewTile<GuitarMissNote>("MissNote");
    note._tapMissObject = note._noteGroup->AddChild("Short");
    // The face moves under Short, so that the one-tile look and the long look can each be switched
    // by a single object.
    note._baseNote_Normal->Owner().SetParent(note._tapMissObject);

    Object& marker = note._noteGroup->AddChild("Long");
    const Renderer bottom = Showing(NoteSprite("LongNote_miss_bottom"), Part(marker, "Bottom"));
    const Renderer center = Showing(NoteSprite("LongNote_miss"), Part(marker, "Center"));
    const Renderer top = Showing(NoteSprite("LongNote_miss_top"), Part(marker, "Top"));
    // The face from NewTile stays first in the list, followed by the three long pieces.
    note._notes.insert(note._notes.end(), {bottom, center, top});
    note._longMissObject = marker;
    note._noteNormalCenterObj = center->Owner();
    note._noteNormalTopObj = top->Owner();
    note._topImageSize = note._bottomImageSize = kBodyCap;
    return note.Owner();
}

Ref<Object> BuildBonusNote() {
    auto& note = NewTile<GuitarBonusNote>("BonusNote");
    const Renderer coin = Showing(engine::LoadSprite(ui::art::kGold), Part(*note._noteGroup, "Coin", kMark, kBodyCap));
    note._frontIcon = coin->Owner();
    note._frontIcon->localScale = {kCoinScale, kCoinScale, 1};
    return note.Owner();
}

Ref<Object> BuildBonusBoxNote() {
    auto& note = NewNote<GuitarBonusBoxNote>("BonusBoxNote");
    // The box is an animated skeleton, so it has no sprite face and no note skin is set. It is
    // raised by half a tile, to the middle of the touch area.
    note._bonusBoxNote = note._noteGroup->AddChild("Box", {.position = {0, kBodyCap}});
    note._bonusBoxNote->Add<engine::Skeleton>(engine::LoadSkeleton("play/bonus_box"), "idle");
    return note.Owner();
}

}  // namespace SW::Mode::Guitar
