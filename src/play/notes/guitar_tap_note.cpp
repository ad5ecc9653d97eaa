/*
 * Gives the tap note and the opening note their reactions to being judged: a hit plays the success
 * frames, a time-out blinks. A tap also sounds its samples, once per use, with _isMute as the
 * guard that Refresh clears.
 */
#include "play/notes/guitar_tap_note.h"

#include <utility>

namespace SW::Mode::Guitar {

void GuitarTapNote::Initialize() {
    GuitarNoteBase::Initialize();
    Refresh();
}

void GuitarTapNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    Refresh();
}

void GuitarTapNote::Refresh() {
    _isMute = false;
    ResetRenderers(true);
    // Removes the last frame of the hit animation, which would otherwise remain on a reused note.
    if (_baseNote_Normal && _baseNote_NormalSprite) _baseNote_Normal->sprite = _baseNote_NormalSprite;
}

void GuitarTapNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (judgeMentOut) StartBlink();
    if (!IsHit(judgeMent, judgeMentOut)) return;
    StartRoutine(DefaultHitAnimation());
    PlaySound();
}

void GuitarTapNote::NoteHitCallback(int index, int startTick, int endTick) {
    // Equal start and end ticks mark a chord. The tapped note skips itself, as its own
    // SetHitAction plays its samples.
    if (Owner().IsActive() && index != Index() && startTick == BaseStartTick() && endTick == BaseEndTick()) PlaySound();
}

void GuitarTapNote::PlaySound() {
    // Muting at the first call means a chord tile already sounded by its partner stays silent when
    // tapped itself.
    if (!std::exchange(_isMute, true)) PlaySamples();
}

void GuitarStartNote::Initialize() {
    GuitarNoteBase::Initialize();
    _startObject->SetActive(true);
}

void GuitarStartNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    ResetRenderers(true);
}

void GuitarStartNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (judgeMentOut) StartBlink();
    if (!IsHit(judgeMent, judgeMentOut)) return;
    StartRoutine(DefaultHitAnimation());
    _startObject->SetActive(false);
}

}  // namespace SW::Mode::Guitar
