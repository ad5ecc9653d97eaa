/*
 * Slides an object between the place where it woke and that place plus _disAppearPosition. Both
 * public actions go through TweenAction, which switches the state and sets the starting place at
 * once, and after the delay StartTweens moves the object and fades its images. Each change of
 * state also adds the object to the current scene's list or removes it.
 */
#include "ui/movers/appear_disappear_move_object.h"

#include "engine/tween/tween.h"
#include "frame/scenes/scene_base.h"
#include "frame/utility/common_utility.h"

namespace SW {

void AppearDisappearMoveObject::OnWake() {
    // Read before anything moves, since PositionWhen derives both ends from it. Waking at (0, 100,
    // 0) with an offset of (0, -300, 0) puts the hidden place at (0, -200, 0).
    _originePos = Owner().LocalPosition();
    // Otherwise the state stays None, so a first slide in either direction is accepted.
    if (!_startDisAppear) return;
    Owner().SetLocalPosition(PositionWhen(false));
    // In this class only a slide with FadeIn raises these alphas again.
    for (const Ref<engine::Graphic>& image : _fadeImage) {
        if (image) image->SetAlpha(0);
    }
    SetState(MoveObjectState::Disappear);
}

void AppearDisappearMoveObject::AppearAction(float actionTime, float delayTime, Action doneCallback,
                                             AlphaObjectState objAlphaState) {
    TweenAction({MoveObjectState::Appear, actionTime, std::move(doneCallback), objAlphaState}, delayTime);
}

void AppearDisappearMoveObject::DisAppearAction(float actionTime, float delayTime, Action doneCallback,
                                                AlphaObjectState objAlphaState) {
    TweenAction({MoveObjectState::Disappear, actionTime, std::move(doneCallback), objAlphaState}, delayTime);
}

void AppearDisappearMoveObject::TweenAction(Slide slide, float delayTime) {
    if (_state == slide.to) return;
    const bool shows = slide.to == MoveObjectState::Appear;
    SWUtility::CommonUtility::SetActive(_directOnOffObj, shows);
    _isAction = true;
    SetState(slide.to);
    // Done before the delay, so the object waits at the start of its slide wherever it stood.
    Owner().SetLocalPosition(PositionWhen(!shows));
    // The exact comparison works because -1 has an exact float value and arrives unchanged.
    if (slide.seconds == kDefaultTime) slide.seconds = _defaultMoveTime;
    engine::tween::After(Owner(), delayTime, BIND(this, AppearDisappearMoveObject::StartTweens, slide))
        .Unscaled(_ignoreTimeScale);
}

void AppearDisappearMoveObject::StartTweens(const Slide& slide) {
    const Vec3 endPos = PositionWhen(slide.to == MoveObjectState::Appear);
    engine::tween::MoveLocal(Owner(), endPos, slide.seconds)
        .With(_tweenType)
        .Unscaled(_ignoreTimeScale)
        .Then(Tie(this, [this, endPos, done = slide.done] {
            // The callback runs while IsAction() is still true.
            done();
            Owner().SetLocalPosition(endPos);
            _isAction = false;
        }));
    if (slide.fade == AlphaObjectState::None) return;
    // The fade follows its own argument and not the direction of the slide: FadeIn runs from 0 to
    // 1, FadeOut from 1 to 0.
    const float alpha = slide.fade == AlphaObjectState::FadeIn ? 1 : 0;
    for (const Ref<engine::Graphic>& image : _fadeImage) {
        if (!image) continue;
        engine::tween::Fade(image->Owner(), alpha, slide.seconds)
            .From(1 - alpha)
            .Hint(image)
            .With(_tweenType)
            .Unscaled(_ignoreTimeScale);
    }
}

void AppearDisappearMoveObject::SetState(MoveObjectState state) {
    _state = state;
    if (state == MoveObjectState::Appear) AddInterface();
    if (state == MoveObjectState::Disappear) RemoveInterface();
}

// Without a current scene nothing is registered, though the state has changed.
void AppearDisappearMoveObject::AddInterface() {
    if (const Ref<SceneBase> scene = SceneBase::Current()) scene->AddAppearDisappear(this);
}

void AppearDisappearMoveObject::RemoveInterface() {
    if (const Ref<SceneBase> scene = SceneBase::Current()) scene->RemoveAppearDisappear(this);
}

}  // namespace SW
