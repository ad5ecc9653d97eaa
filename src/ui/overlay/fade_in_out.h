// A scene's fade: an image over everything, which also takes all touches while it shows.
#pragma once

#include "engine/animation/ease.h"
#include "engine/draw/images/image.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/callbacks/event_delegate_list.h"
#include "frame/scenes/scene_type.h"

namespace SW {

class FadeInOut : public CommonBehaviour {
public:
    // The fade that woke last; absent once its scene has gone.
    static Ref<FadeInOut> Instance();

    bool IsFade() const { return _isFade; }
    void FadeIn() { StartRoutine(SetFadeInOut(true)); }
    // The screen stays covered afterwards.
    void FadeOut() { StartRoutine(SetFadeInOut(false)); }
    // Ends after one frame; the fade carries on by itself.
    Routine SetFadeInOut(bool isFadeIn);

    void OnWake() override;

    Ref<engine::Image> _fadeImage;
    float _fadeDurationTime = 2;
    engine::Ease _fadeInEase = engine::Ease::Linear;
    engine::Ease _fadeOutEase = engine::Ease::Linear;
    Color _defaultColor = base::kBlack;
    EventDelegateList _fadeInStart;
    EventDelegateList _fadeInEnd;
    EventDelegateList _fadeOutStart;
    EventDelegateList _fadeOutEnd;

private:
    void Began(bool isFadeIn);
    void Ended(bool isFadeIn);

    bool _isFade = false;
};

// Leaves the current scene: the end of its fade-out loads `target`.
void FadeToScene(SceneType target);
// Whether a fade or a scene load is running.
bool IsSceneChanging();

}  // namespace SW
