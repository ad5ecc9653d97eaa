// The points of a completed long tile, which ride down with it.
#pragma once

#include "engine/core/build.h"
#include "frame/behaviour/object_pool.h"
#include "ui/numbers/text_count_animation.h"

namespace SW {

class NoteScoreUI : public CommonBehaviour {
public:
    void SetNoteScore(int score, Ref<Object> trackingTarget);
    void SetGamePlay(bool value) { _isGamePlay = value; }

    void OnFirstFrame() override;

    // Labels ride only while this is set; otherwise they fade where they are.
    bool _isGamePlay = false;

    // It has a TextCountAnimation on its top object.
    engine::Template _noteScoreBaseObject;
    Ref<Object> _poolParent, _useParent;
    // A label is dropped when its target comes down to this.
    Ref<Object> _EndTransform;
    float _limitTime = 3;
    int _createCount = 15;
    int _extendCreateCount = 2;

private:
    using LabelPool = ObjectPool<Ref<TextCountAnimation>>;

    Routine TrackingScore(LabelPool::Wrapper wrapper, Ref<Object> target);
    bool IsAboveEnd(Ref<Object> target) const;

    LabelPool _noteScorePool;
};

}  // namespace SW
