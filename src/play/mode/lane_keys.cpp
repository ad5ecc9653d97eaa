#include "play/mode/lane_keys.h"

#include <algorithm>

#include "engine/draw/camera.h"
#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {
namespace {

// Pixels, so that the finger lies inside the note and inside the screen.
constexpr float kKeyInset = 12;

Ref<GuitarNoteBase> NextPrizeIn(const NoteField& field, int laneIndex) {
    return field.Find([laneIndex](const GuitarNoteBase& note) {
        const bool isPrize = note.NoteType() == GuitarNoteType::Bonus || note.NoteType() == GuitarNoteType::BonusBox;
        return isPrize && IsPending(note) && static_cast<int>(note.Line()) - 1 == laneIndex &&
               BoundsOnScreen(note).Max().y > kKeyInset;
    });
}

}  // namespace

Rect BoundsOnScreen(const GuitarNoteBase& note) {
    return engine::Camera::MainView().Bounds(note._collider->WorldBounds());
}

std::optional<Vec2> PlaceOfLaneKey(const NoteField& field, const NoteLine& lane, int laneIndex) {
    const Ref<GuitarNoteBase> row = field.FirstPendingTile();
    const Ref<GuitarNoteBase> prize = NextPrizeIn(field, laneIndex);
    const Ref<GuitarNoteBase> target = prize && (!row || prize->NoteStartTick() <= row->NoteStartTick()) ? prize : row;
    if (!target) return std::nullopt;

    const Rect visible = BoundsOnScreen(*target).Intersection(engine::screen::kRect);
    if (visible.IsEmpty()) return std::nullopt;
    const float x = engine::Camera::MainView()(Vec2(lane._endObject->WorldPosition())).x;
    return Vec2(x, visible.y + std::min(kKeyInset, visible.height / 2));
}

}  // namespace SW::Mode::Guitar
