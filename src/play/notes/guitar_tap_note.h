// The tile that is tapped once, and its twin that opens a song.
#pragma once

#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {

class GuitarTapNote : public GuitarNoteBase {
public:
    GuitarTapNote() : GuitarNoteBase(GuitarNoteType::Tap) {}

    // Told of every tap that was accepted: one tile of a chord sounds them all.
    void NoteHitCallback(int index, int startTick, int endTick);
    // Unless it is muted, which it is afterwards.
    void PlaySound();

    void Initialize() override;
    void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { ApplySkin(skin.TapNoteInfo); }
    void SetRestart() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

private:
    void Refresh();
};

// It can be touched before the music plays.
class GuitarStartNote : public GuitarNoteBase {
public:
    GuitarStartNote() : GuitarNoteBase(GuitarNoteType::Start) {}

    bool ValidInputDown() const override { return IsJudgeMentValid(); }
    void InputDown(Vec2 /*pos*/) override { SetJudgeMent(false); }
    void Initialize() override;
    void SetSkin(const SkinUtility::NoteSkinGroup& skin) override { ApplySkin(skin.StartNoteInfo); }
    void SetRestart() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

    Ref<Object> _startObject;
};

}  // namespace SW::Mode::Guitar
