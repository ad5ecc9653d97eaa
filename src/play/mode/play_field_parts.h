// The objects, templates and values that the in-game scene's layout gives to the play mode.
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/skeleton.h"
#include "engine/core/build.h"
#include "engine/draw/images/sprite.h"
#include "frame/vocabulary.h"

namespace SW {

class IngameBgUI;
class IngameContinueUI;
class IngameMusicInfo;
class IngameResultUI;
class NoteScoreUI;
class PlayInfo;
class PlayScoreUI;

namespace Mode::Guitar {

class GuitarGameModeSettings;

// A screen lane.
struct NoteLine {
    int _index = 0;
    // Where its tiles enter, and its judgement line.
    Ref<Object> _startObject, _endObject;
};

// Each template has its note, or its image, on the top object. The notes' parents lie at the world's origin, unscaled.
struct NotePoolParts {
    engine::Template _startNotePrefab, _tapNotePrefab, _longNotePrefab, _missNotePrefab, _bonusNotePrefab,
        _bonusBoxNotePrefab;
    Ref<Object> _startNoteParent, _tapNoteParent, _longNoteParent, _missNoteParent, _bonusNoteParent,
        _bonusBoxNoteParent;
    engine::Template _bonusPointPrefab, _bonusBoxIconPrefab, _noteHitEffectPrefab;
    Ref<Object> _bonusPointParent, _bonusBoxIconParent, _noteHitEffectParent;

    int _startNoteCreateCount = 1;
    int _tapNoteCreateCount = 15;
    int _longNoteCreateCount = 15;
    int _missNoteCreateCount = 15;
    int _bonusBoxNoteCreateCount = 3;
    int _noteHitEffectPoolCreateCount = 15;
    int _extendCreateCount = 2;
};

// The gold and the boxes that fly from a hit note to their counters.
struct IconFlightParts {
    std::vector<engine::SpriteRef> _bonusPointIconSprites;
    // For each of those sprites.
    float _spriteAnimationTime = 0.2f;
    float _iconMoveTime = 0.5f;
    engine::Ease _goodsAniTweenType = engine::Ease::Linear;
    Vec2 _bonusIconStartSize{128, 128};
    Vec2 _bonusBoxIconStartSize{256, 256};
    Ref<Object> _bonusIconEndTransform, _bonusBoxEndTransform;
};

// The strings of a guitar song, one to a lane; each has the animation "play".
struct LaneFlashParts {
    std::vector<Ref<engine::Skeleton>> _noteLineSkeleton;
    Color _noteLineDefalutColor, _noteLineHitColor;
    float _noteLineHitColorDelayTime = 0.1f;
    float _noteLineHitColorTweenTime = 0.3f;
    engine::Ease _noteLineHitColorTweenType = engine::Ease::OutQuad;
};

struct PlayFieldParts : NotePoolParts, IconFlightParts, LaneFlashParts {
    Ref<GuitarGameModeSettings> _gameModeSettings;
    Ref<PlayInfo> _playInfo;

    // From left to right.
    std::vector<NoteLine> _noteLines;
    // The parents of the lanes' start and end objects; the play mode places them.
    Ref<Object> _noteStartposGroup, _noteEndposGroup;
    // The lanes' background for each instrument type.
    std::vector<Ref<Object>> _noteLineObj;
    // The ready count, with the animation "intro". It is placed inactive.
    Ref<engine::Skeleton> _startReadySkeleton;
    Ref<PlayScoreUI> _playScoreUI;
    Ref<NoteScoreUI> _noteScoreUI;
    Ref<IngameBgUI> _ingameBgUI;

    // Shown on return from the background.
    Ref<Object> _applicationPauseUI;
    Ref<IngameMusicInfo> _musicInfoUI;
    Ref<IngameContinueUI> _continueUI;
    Ref<IngameResultUI> _resultUI;
};

}  // namespace Mode::Guitar
}  // namespace SW
