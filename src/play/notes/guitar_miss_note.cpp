/*
 * Runs the tile that must not be touched: hidden while it falls, it blinks into view and sounds an
 * error when a touch is judged. StartMissNote places it and picks the marker for its length;
 * InputDown then leads through SetJudgeMent to SetHitAction, which starts the blink. Time does not
 * judge it, since UpdateMove returns early for this type.
 */
#include "play/notes/guitar_miss_note.h"

#include "frame/sound/sound_manager_entry_extension.h"
#include "play/run/auto_play_utility.h"
#include "play/sound/sound_manager.h"

namespace SW::Mode::Guitar {

void GuitarMissNote::StartMissNote(const NoteSpawn& spawn) {
    // Must come first: the length and height used below are set there. A length of exactly one
    // tile still takes the tap marker.
    StartNote(spawn);
    const bool isLong = LengthInTiles() > 1;
    _tapMissObject->SetActive(!isLong);
    _longMissObject->SetActive(isLong);
    if (!isLong) return;
    _noteNormalTopObj->placement.position.y = _noteHeight - _topImageSize;
    _noteNormalCenterObj->placement.position.y = _bottomImageSize;
    _noteNormalCenterObj->localScale.y = ScaleBetweenCaps(_topImageSize, _bottomImageSize);
}

void GuitarMissNote::Initialize() {
    GuitarNoteBase::Initialize();
    ResetRenderers(false);
}

void GuitarMissNote::SetRestart() {
    // Also stops a blink in progress, so the tile is hidden again for the continue.
    GuitarNoteBase::SetRestart();
    ResetRenderers(false);
}

bool GuitarMissNote::ValidInputDown() const {
    return GuitarNoteBase::ValidInputDown() && !SWUtility::AutoPlayUtility::IsAutoPlay();
}

void GuitarMissNote::InputDown(Vec2 /*pos*/) {
    if (!ValidInputDown()) return;
    SetJudgeMent(false);
    // Instruments other than these two fail without a sound.
    const InstrumentType instrument = SoundManager::Instance()->InstrumentType();
    if (instrument == InstrumentType::CLASSIC_GUITAR) SoundManagerEntryExtension::Play(FXSound::MissNote);
    if (instrument == InstrumentType::PIANO) SoundManagerEntryExtension::Play(FXSound::MissNote_Piano);
}

void GuitarMissNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (!judgeMentOut) StartBlink();
}

}  // namespace SW::Mode::Guitar
