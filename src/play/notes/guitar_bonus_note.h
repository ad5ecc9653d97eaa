// The notes that give a prize and cost nothing when missed: the gold tiles of bonus time, and bonus boxes.
#pragma once

#include "engine/tween/tween.h"
#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {

class GuitarBonusNote : public GuitarNoteBase {
public:
    GuitarBonusNote() : GuitarNoteBase(GuitarNoteType::Bonus) {}

    void PlaySound() const { PlaySamples(); }

    void Initialize() override;
    void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { ApplySkin(skin.BonusNoteInfo); }
    void SetRestart() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

    Ref<Object> _frontIcon;

private:
    void Refresh();

    engine::Tween _fade;
};

class GuitarBonusBoxNote : public GuitarNoteBase {
public:
    GuitarBonusBoxNote() : GuitarNoteBase(GuitarNoteType::BonusBox) {}

    void Initialize() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

    Ref<Object> _bonusBoxNote;
};

}  // namespace SW::Mode::Guitar
