/*
 * Keeps the notes in the order in which they were added and works on them in passes. UpdateNote is
 * the main pass: it releases notes that have ended, settles which may be judged, and moves the
 * rest with times taken from the clock. A released note leaves an empty place, which Sweep removes
 * only after the loop, so that the loop's references stay valid.
 */
#include "play/mode/note_field.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {
namespace {

constexpr std::size_t kUsualNoteCount = 100;

bool IsMissNote(const GuitarNoteBase& note) {
    return note.NoteType() == GuitarNoteType::Miss;
}

bool StartsIn(const GuitarNoteBase& note, SWUtility::NoteLine lane, int startTick, int endTick) {
    return note.Line() == lane && startTick <= note.NoteStartTick() && note.NoteStartTick() < endTick;
}

// `rowTick` is that of the first pending tile, once the pass has met it.
void UpdateValidity(GuitarNoteBase& note, bool valid, std::optional<int>& rowTick) {
    if (!IsPending(note) || note.NoteType() == GuitarNoteType::Bonus) return;
    // The first pending tile fixes the row, and tiles of the same tick join it. With pending tiles
    // at 480, 480 and 960, the first two are made valid and the third keeps the validity it had.
    // Pending notes that are not chart tiles don't wait for a row.
    if (IsChartTile(note) && !rowTick) {
        rowTick = note.NoteStartTick();
        note.SetJudgeMentValid(valid);
    } else if ((!IsChartTile(note) || note.NoteStartTick() <= rowTick) && !note.IsJudgeMentValid()) {
        note.SetJudgeMentValid(valid);
    }
}

}  // namespace

bool IsChartTile(const GuitarNoteBase& note) {
    return note.NoteType() == GuitarNoteType::Tap || note.NoteType() == GuitarNoteType::Long;
}

bool IsPending(const GuitarNoteBase& note) {
    return note.NoteState() == GuitarNoteBase::NoteStateType::Normal;
}

NoteField::NoteField(const GameSystemBase& clock) : _clock(clock) {
    _useNoteList.reserve(kUsualNoteCount);
}

void NoteField::Add(Ref<GuitarNoteBase> note) {
    _useNoteList.push_back(note);
    _hasNewNotes = true;
}

Ref<GuitarNoteBase> NoteField::GetUseNoteInfo(int noteIndex) const {
    return Find([noteIndex](const GuitarNoteBase& note) {
        return note.Index() == noteIndex && !IsMissNote(note) && note.NoteType() != GuitarNoteType::BonusBox;
    });
}

Ref<GuitarNoteBase> NoteField::FirstPendingTile() const {
    return Find([](const GuitarNoteBase& note) { return IsChartTile(note) && IsPending(note); });
}

bool NoteField::CheckValidAddMissNote(int startTick, int endTick, SWUtility::NoteLine noteLine) const {
    return !Find([&](const GuitarNoteBase& note) { return StartsIn(note, noteLine, startTick, endTick); });
}

void NoteField::RemoveDupMissNote() {
    // The search compares each miss note with the whole field, so it runs only after an Add.
    if (!std::exchange(_hasNewNotes, false)) return;
    for (Ref<GuitarNoteBase>& place : _useNoteList) {
        if (!place || !IsMissNote(*place)) continue;
        const GuitarNoteBase& miss = *place;
        const auto overlaps = [&miss](const GuitarNoteBase& note) {
            return note.NoteType() == GuitarNoteType::Tap &&
                   StartsIn(note, miss.Line(), miss.NoteStartTick(), miss.NoteStartTick() + miss.NoteLength());
        };
        // A miss note at tick 960 with length 240 goes if a tap tile of its lane starts at 960 to
        // 1199; one at 1200 leaves it. The place is emptied before the release, so Find no longer
        // meets the note.
        if (Find(overlaps)) std::exchange(place, {})->ReleaseWrapper();
    }
    Sweep();
}

void NoteField::UpdateNote(bool judgementValid) {
    // A note that is judged out turns the clock back; the rest of the pass still belongs to this frame.
    const float playTime = _clock.CurrentTime();
    std::optional<int> rowTick;
    for (Ref<GuitarNoteBase>& place : _useNoteList) {
        GuitarNoteBase* note = place.Get();
        if (!note) continue;
        if (note->IsNoteEnd()) {
            std::exchange(place, {})->ReleaseWrapper();
            continue;
        }
        // Validity comes before the move. If the move judges the row's tile out, the next row gets
        // its turn in the next pass.
        UpdateValidity(*note, judgementValid, rowTick);
        note->UpdateMove(playTime, TimingOf(note->NoteStartTick()));
    }
    Sweep();
}

// Notes are only placed here: none is released and no validity is set, unlike in UpdateNote.
void NoteField::MoveTo(float playTime) const {
    for (GuitarNoteBase& note : Notes()) note.UpdateMove(playTime, TimingOf(note.NoteStartTick()));
}

void NoteField::Retime(bool isChange) const {
    for (GuitarNoteBase& note : Notes()) note.SetBpm(_clock.BPM(), isChange, TimingOf(note.NoteStartTick()));
}

// Built from the clock at each call rather than stored with the field, so a caller gets the timing
// as the clock has it now.
NoteTiming NoteField::TimingOf(int hitTick) const {
    return {.startTime = _clock.SpawnTimeOf(hitTick),
            .divideTickTime = _clock.DivideTickTime(),
            .judgeMentDelayTime = _clock.JudgeMentDelayTime(),
            .judgeMentDuration = _clock.JudgeMentTime()};
}

void NoteField::InvalidateAll() const {
    for (GuitarNoteBase& note : Notes()) note.SetJudgeMentValid(false);
}

void NoteField::ShieldMissNotesUpTo(int hitTick) const {
    for (GuitarNoteBase& note : Notes()) {
        if (!IsMissNote(note)) continue;
        note.SetJudgeMentValid(false);
        // The test follows the change, so the first miss note beyond the hit is shielded too: with
        // miss notes at 480, 960 and 1440 and a hit at 700, those at 480 and 960 are. Stopping
        // there relies on spawn order.
        if (note.NoteStartTick() > hitTick) return;
    }
}

void NoteField::Sweep() {
    // An empty reference marks a released place. The others keep their order, on which Find's
    // "first" depends.
    std::erase(_useNoteList, Ref<GuitarNoteBase>());
}

}  // namespace SW::Mode::Guitar
