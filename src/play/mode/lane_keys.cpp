#include "play/mode/lane_keys.h"

#include <algorithm>

#include "engine/draw/screen/camera.h"
#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {
namespace {

// Pixels, so that the finger lies inside the note and inside the screen.
constexpr float kKeyInset = 12;
// Pixels of a row that must show before its empty lanes count against a key: half a tile.
constexpr float kReadableRowHeight = GuitarNoteBase::kTileSize.y * engine::screen::kPixelsPerUnit / 2;

Rect VisiblePart(const GuitarNoteBase& note) {
    return BoundsOnScreen(note).Intersection(engine::screen::kRect);
}

bool IsPendingPrize(const GuitarNoteBase& note) {
    return IsPending(note) && (note.NoteType() == GuitarNoteType::Bonus || note.NoteType() == GuitarNoteType::BonusBox);
}

bool IsPlayedLongTile(const GuitarNoteBase& note) {
    return note.NoteType() == GuitarNoteType::Long && note.NoteState() == GuitarNoteBase::NoteStateType::Hit;
}

// The note at whose height the key comes down. One in another lane means an empty place.
Ref<GuitarNoteBase> TargetOfKey(const NoteField& field, int laneIndex) {
    const auto shownInLane = [&](const auto& fits) {
        return field.Find([&](const GuitarNoteBase& note) {
            return static_cast<int>(note.Line()) - 1 == laneIndex && fits(note) && !VisiblePart(note).IsEmpty();
        });
    };
    const Ref<GuitarNoteBase> row = field.FirstPendingTile();
    const Ref<GuitarNoteBase> prize = shownInLane(IsPendingPrize);
    if (!row) return prize;

    const Ref<GuitarNoteBase> tile = shownInLane([&row](const GuitarNoteBase& note) {
        return IsChartTile(note) && IsPending(note) && note.NoteStartTick() == row->NoteStartTick();
    });
    if (prize && (!tile || prize->NoteStartTick() <= tile->NoteStartTick())) return prize;
    if (tile) return tile;

    const bool isReadable = BoundsOnScreen(*row).y < engine::screen::kRect.height - kReadableRowHeight;
    return isReadable && !shownInLane(IsPlayedLongTile) ? row : nullptr;
}

}  // namespace

Rect BoundsOnScreen(const GuitarNoteBase& note) {
    return engine::Camera::MainView().Bounds(note._collider->WorldBounds());
}

std::optional<Vec2> PlaceOfLaneKey(const NoteField& field, const NoteLine& lane, int laneIndex) {
    const Ref<GuitarNoteBase> target = TargetOfKey(field, laneIndex);
    if (!target) return std::nullopt;

    const Rect visible = VisiblePart(*target);
    if (visible.IsEmpty()) return std::nullopt;
    const float x = engine::Camera::MainView()(Vec2(lane._endObject->WorldPosition())).x;
    return Vec2(x, visible.y + std::min(kKeyInset, visible.height / 2));
}

}  // namespace SW::Mode::Guitar
