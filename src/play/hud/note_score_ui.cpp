/*
 * Shows the score of a note on a pooled label, placed at a target and moved with it frame by
 * frame. OnFirstFrame sets the pool's hooks, so it has to run before the first SetNoteScore. The
 * tracking routine keeps the pool wrapper for the whole ride and releases it when the ride is
 * over.
 */
#include "play/hud/note_score_ui.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace SW {
namespace {

constexpr float kLabelFadeSeconds = 0.5f;

}  // namespace

void NoteScoreUI::OnFirstFrame() {
    using Label = Ref<TextCountAnimation>;
    // Used for both creation and release, so new and returned labels wait in the same state. The
    // position is set after the parent because it is local to the pool parent.
    const auto park = [this](Label label) {
        label->Owner().SetActive(false);
        label->Owner().SetParent(_poolParent);
        label->Owner().SetLocalPosition(Vec3(0));
        return label;
    };
    _noteScorePool.InitializeCreateCount = _createCount;
    _noteScorePool.ExpandCreateCount = _extendCreateCount;
    _noteScorePool.OnTake = [this](Label label) {
        label->Owner().SetParent(_useParent);
        label->Owner().SetActive(true);
        label->SetCountText(0);
    };
    _noteScorePool.OnRelease = park;
    _noteScorePool.OnObjectDestroy = [](Label label) { label->Owner().Destroy(); };
    _noteScorePool.SetOnCreate(
        [this, park] { return park(engine::Instantiate<TextCountAnimation>(_noteScoreBaseObject, _poolParent)); });
}

void NoteScoreUI::SetNoteScore(int score, Ref<Object> trackingTarget) {
    const LabelPool::Wrapper label = _noteScorePool.Take();
    label.Value->SetCount(score);
    // An earlier ride may have faded this label to 0.
    label.Value->_animationText->SetAlpha(1);
    if (!trackingTarget) return;
    label.Value->Owner().SetWorldPosition(trackingTarget->WorldPosition());
    if (_EndTransform) StartRoutine(TrackingScore(label, trackingTarget));
}

bool NoteScoreUI::IsAboveEnd(Ref<Object> target) const {
    // A missing target counts as not above the end, which stops the ride and skips the fade.
    return target && target->WorldPosition().y > _EndTransform->WorldPosition().y;
}

Routine NoteScoreUI::TrackingScore(LabelPool::Wrapper wrapper, Ref<Object> target) {
    co_await NextFrame();
    float rideTime = 0;
    while (IsAboveEnd(target) && rideTime <= _limitTime && _isGamePlay) {
        wrapper.Value->Owner().SetWorldPosition(target->WorldPosition());
        rideTime += engine::time::Delta();
        co_await NextFrame();
    }
    // Still above the end means that the time ran out or play stopped, so the label fades in
    // place. If the target arrived or vanished, the label goes at once.
    if (IsAboveEnd(target)) {
        const engine::Tween fade = engine::tween::Fade(wrapper.Value->_animationText->Owner(), 0, kLabelFadeSeconds);
        co_await Seconds(kLabelFadeSeconds);
        // The tween must not go on changing a label that is back in the pool.
        fade.Cancel();
    }
    wrapper.Release();
}

}  // namespace SW
