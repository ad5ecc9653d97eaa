// The tile that is held: its melody plays on and a highlight fills it, until its top comes down to the finger.
#pragma once

#include <vector>

#include "engine/core/build.h"
#include "engine/tween/tween.h"
#include "play/notes/flip_book.h"
#include "play/notes/guitar_note_base.h"

namespace SW::Mode::Guitar {

class GuitarLongNote : public GuitarNoteBase {
public:
    GuitarLongNote() : GuitarNoteBase(GuitarNoteType::Long) {}

    void StartLongNote(const NoteSpawn& spawn);

    bool ValidInputMove() const override { return ValidInputDown(); }
    bool ValidInputUp() const override { return _press; }
    bool ValidInputPressOutFocus() const override { return !_longEnd; }
    void InputDown(Vec2 pos) override;
    void InputUp() override;

    void Initialize() override;
    void SetSkin(const SkinUtility::NoteSkinGroup& skin) override;
    void SetRestart() override;
    void ReleaseWrapper() override;
    void SetHitAction(SWUtility::JudgeMent judgeMent, bool judgeMentOut) override;

    void OnWake() override;

    // The body: the heights of its end caps, the parts that go to its top, and those stretched between the caps.
    float _topImageSize = 1.67f;
    float _bottomImageSize = 1.67f;
    std::vector<Ref<Object>> _noteTopObjectList, _noteCenterObjectList;

    // The highlight, likewise.
    float _frontPressTopImageSize = 1.87f;
    float _frontPressBottomImageSize = 1.87f;
    Ref<Object> _frontPressObject, _frontPressBodyObject;

    // Where the points appear, above the tile.
    Ref<Object> _scorePointer;
    float _scorePointerOffsetY = 0.5f;

    // The dots that mark the melody's notes, and their parents while idle and while shown.
    engine::Template _baseCenterDot;
    Ref<Object> _baseCenterDotPoolParent, _centerDotParent;
    int _createCenterDotCount = 5;

    // One loops at the finger; the other plays whenever a dot is passed.
    Renderer _frontNoteEffectImage, _frontDotEffectImage;
    FlipBook _frontNoteEffect, _frontDotEffect;
    std::vector<Renderer> _frontPressEffectImages;

    // What is shown, hidden and faded out when the hold ends.
    std::vector<Ref<Object>> _successActiveList, _successInactiveList;
    std::vector<Renderer> _successFadeRendererList;
    float _successFadeTime = 0.2f;

    Renderer _baseStart, _baseTop_Normal, _baseCenter_Normal, _baseBottom_Normal;
    Renderer _baseTop_Success, _baseCenter_Success, _baseBottom_Success;
    Renderer _pressTop, _pressCenter, _pressBottom;

private:
    struct JudgeMentGroupSoundInfo {
        // From the start of its group.
        float GroupSoundStartTick = 0;
        GuitarSoundInfo BaseSoundInfo;
    };
    // The samples that start within one tile's length.
    struct JudgeMentGroupInfo {
        int Index = 0;
        float StartTick = 0;
        std::vector<JudgeMentGroupSoundInfo> SoundInfos;
    };
    struct CenterDotInfo {
        float StartTick = 0;
        // Empty when no dot is shown.
        ObjectPoolWrapper<Ref<Object>> DotWrapper;
    };

    // Looks.
    void ShapeBody() const;
    void ShowHighlight();
    void FillHighlightTo(float topY) const;
    Routine NoteEffectSpriteAnimation() const { return _frontNoteEffect.Loop(_frontNoteEffectImage); }
    Routine DotEffectSpriteAnimation() const { return _frontDotEffect.PlayOnce(_frontDotEffectImage); }
    void UpdateCenterDot(float offsetY);
    void ReleaseDots();
    void SuccessAction();
    void ShowSuccess(bool ended) const;
    void SetFadeAlpha(float alpha) const;

    // The hold.
    void GroupSamples();
    Routine PlayAction();
    void PassDot(const CenterDotInfo& dot);
    void EndPressAction(bool success);
    void ReportHold(GuitarNoteType type, bool add, int points) const;

    // The highlight's top is never lower in the tile than this.
    static constexpr float kLowestHighlightTop = 0.8f;

    std::vector<JudgeMentGroupInfo> groupList;
    ObjectPool<Ref<Object>> _centerDotPool;
    std::vector<CenterDotInfo> _centerDotList;

    bool _press = false;
    bool _longEnd = false;
    // Where the finger landed in the world, and how far that was from the tile's foot.
    Vec2 _touchPos{0};
    float _touchOffSetPosY = 0;
    // What lifting the finger now would earn.
    int _longGetPoint = 0;
    RoutineHandle _soundCor, _dotCoroutine, _frontNoteEffectCoroutine;
    engine::Tween _successTween;
};

}  // namespace SW::Mode::Guitar
