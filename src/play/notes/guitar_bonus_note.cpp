/*
 * Shows and hides the prize notes as they are hit. Both classes let the base class handle the
 * judgement first and change their look only if IsHit accepts it. Initialize brings back what a
 * hit has hidden, since a pooled note is used again.
 */
#include "play/notes/guitar_bonus_note.h"

namespace SW::Mode::Guitar {
namespace {

constexpr float kBonusFadeSeconds = 0.2f;

}  // namespace

void GuitarBonusNote::Initialize() {
    GuitarNoteBase::Initialize();
    Refresh();
}

void GuitarBonusNote::SetRestart() {
    GuitarNoteBase::SetRestart();
    Refresh();
}

void GuitarBonusNote::Refresh() {
    // Cleared before the renderers are reset, so that an old fade can't dim the tile again.
    _fade.Clear();
    ResetRenderers(true);
    _frontIcon->SetActive(true);
}

void GuitarBonusNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (!IsHit(judgeMent, judgeMentOut)) return;
    _frontIcon->SetActive(false);
    _fade = engine::tween::Value(Owner(), 1, 0, kBonusFadeSeconds, [this](float alpha) { SetNotesAlpha(alpha); });
    PlaySound();
}

void GuitarBonusBoxNote::Initialize() {
    GuitarNoteBase::Initialize();
    Owner().SetActive(true);
    _bonusBoxNote->SetActive(true);
}

void GuitarBonusBoxNote::SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) {
    GuitarNoteBase::SetHitAction(judgeMent, judgeMentOut);
    if (IsHit(judgeMent, judgeMentOut)) _bonusBoxNote->SetActive(false);
}

}  // namespace SW::Mode::Guitar
