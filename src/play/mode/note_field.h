// The notes on the field, in spawn order: which may be touched, where they stand, and when they leave.
#pragma once

#include <ranges>
#include <vector>

#include "play/clock/game_system_base.h"
#include "play/notes/note_records.h"

namespace SW::Mode::Guitar {

class GuitarNoteBase;

// A tap or a long tile.
bool IsChartTile(const GuitarNoteBase& note);
// Neither hit nor judged out.
bool IsPending(const GuitarNoteBase& note);

class NoteField {
public:
    explicit NoteField(const GameSystemBase& clock);

    auto Notes() const {
        const auto isPresent = [](const Ref<GuitarNoteBase>& place) { return static_cast<bool>(place); };
        const auto note = [](const Ref<GuitarNoteBase>& place) -> GuitarNoteBase& { return *place; };
        return _useNoteList | std::views::filter(isPresent) | std::views::transform(note);
    }
    // The first that fits.
    Ref<GuitarNoteBase> Find(const auto& fits) const {
        for (const Ref<GuitarNoteBase>& place : _useNoteList) {
            if (const GuitarNoteBase* note = place.Get(); note && fits(*note)) return place;
        }
        return {};
    }
    void Add(Ref<GuitarNoteBase> note);
    void Clear() { _useNoteList.clear(); }

    // The tile with that chart index. Miss notes and bonus boxes have none.
    Ref<GuitarNoteBase> GetUseNoteInfo(int noteIndex) const;
    // The first tap or long tile that is still to be judged.
    Ref<GuitarNoteBase> FirstPendingTile() const;
    // Whether no note of the lane starts in [startTick, endTick).
    bool CheckValidAddMissNote(int startTick, int endTick, SWUtility::NoteLine noteLine) const;
    // Releases the miss notes in whose span a tap tile starts.
    void RemoveDupMissNote();

    // Releases what has left, makes the next row valid (or nothing) and moves the rest, which may judge a note out.
    void UpdateNote(bool judgementValid);
    void MoveTo(float playTime) const;
    // Hands the clock's new tempo to every note.
    void Retime(bool isChange) const;
    NoteTiming TimingOf(int hitTick) const;

    void InvalidateAll() const;
    // A second finger that comes down with a hit must not fail the run; the next update undoes this.
    void ShieldMissNotesUpTo(int hitTick) const;

private:
    void Sweep();

    const GameSystemBase& _clock;
    // A place is absent between its note's release and the sweep.
    std::vector<Ref<GuitarNoteBase>> _useNoteList;
    bool _hasNewNotes = false;
};

}  // namespace SW::Mode::Guitar
