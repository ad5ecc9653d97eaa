// The invisible tile in an empty lane. Touching it fails the run and shows it, blinking.
#pragma once

#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {

class GuitarMissNote : public GuitarNoteBase {
public:
    GuitarMissNote() : GuitarNoteBase(GuitarNoteType::Miss) {}

    void StartMissNote(const NoteSpawn& spawn);

    bool ValidInputDown() const override;
    void InputDown(Vec2 pos) override;
    void Initialize() override;
    void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { ApplySkin(skin.MissNoteInfo); }
    void SetRestart() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

    // The markers for one tile and for more.
    Ref<Object> _tapMissObject, _longMissObject;
    // The longer marker's parts, and the heights of its end caps.
    Ref<Object> _noteNormalTopObj, _noteNormalCenterObj;
    float _topImageSize = 1.67f;
    float _bottomImageSize = 1.67f;
};

}  // namespace SW::Mode::Guitar
