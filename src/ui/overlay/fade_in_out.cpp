#include "ui/overlay/fade_in_out.h"

#include "engine/tween/tween.h"
#include "frame/scenes/scene_loader.h"

namespace SW {

Ref<FadeInOut> FadeInOut::Instance() {
    return Global<Ref<FadeInOut>>();
}

void FadeInOut::OnWake() {
    Global<Ref<FadeInOut>>() = this;
    _fadeImage->color = _defaultColor;
}

Routine FadeInOut::SetFadeInOut(bool isFadeIn) {
    _isFade = true;
    const float from = isFadeIn ? 1 : 0;
    engine::tween::Fade(_fadeImage->Owner(), 1 - from, _fadeDurationTime)
        .From(from)
        .With(isFadeIn ? _fadeInEase : _fadeOutEase)
        .OnStart(BIND(this, FadeInOut::Began, isFadeIn))
        .Then(BIND(this, FadeInOut::Ended, isFadeIn));
    co_await NextFrame();
}

void FadeInOut::Began(bool isFadeIn) {
    _fadeImage->SetEnabled(true);
    (isFadeIn ? _fadeInStart : _fadeOutStart).Execute();
}

void FadeInOut::Ended(bool isFadeIn) {
    if (isFadeIn) _fadeImage->SetEnabled(false);
    (isFadeIn ? _fadeInEnd : _fadeOutEnd).Execute();
    _isFade = false;
}

void FadeToScene(SceneType target) {
    SceneLoader::Instance()->_loadsceneType = target;
    FadeInOut::Instance()->FadeOut();
}

bool IsSceneChanging() {
    const Ref<FadeInOut> fade = FadeInOut::Instance();
    const Ref<SceneLoader> loader = SceneLoader::Instance();
    return (fade && fade->IsFade()) || (loader && loader->IsSceneLoad());
}

}  // namespace SW
