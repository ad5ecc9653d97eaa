// Where the finger of a lane key (D, F, J or K) comes down during a run.
#pragma once

#include <optional>

#include "play/mode/note_field.h"
#include "play/mode/play_field_parts.h"

namespace SW::Mode::Guitar {

// Where a touch reaches the note, in screen pixels.
Rect BoundsOnScreen(const GuitarNoteBase& note);

// In screen pixels: in the key's lane, at the foot of the visible part of the next pending row. A key has no aim, so
// it gets the benefit of the doubt: it takes a prize of its lane rather than an empty place, and does nothing while
// the row has hardly come into view or the long tile that it played is still passing.
std::optional<Vec2> PlaceOfLaneKey(const NoteField& field, const NoteLine& lane, int laneIndex);

}  // namespace SW::Mode::Guitar
