#include "ui/popup/tween_animation_utility.h"

namespace SWUtility::TweenAnimationUtility {
namespace {

constexpr Vec3 kClockwise{0, 0, -1};

void Dim(Ref<engine::Image> bg, float alpha, float amount) {
    if (bg) bg->SetAlpha((alpha == 0 ? kDefaultDim : alpha) * amount);
}

}  // namespace

engine::Tween OpenPopUpTween(Ref<Object> uiGroup, Ref<engine::Image> bg, float alpha, Action doneCallback,
                             float durationTime, engine::Ease easeType) {
    if (!uiGroup) return {};
    const auto show = [uiGroup, bg, alpha](float amount) {
        Dim(bg, alpha, amount);
        uiGroup->localScale = Vec3(amount);
    };
    show(0);
    uiGroup->SetActive(true);
    if (bg) bg->Owner().SetActive(true);
    return engine::tween::Value(uiGroup, 0, 1, durationTime, show)
        .With(easeType)
        .Unscaled()
        .Then(std::move(doneCallback));
}

engine::Tween ClosePopUpTween(Ref<Object> uiGroup, Ref<engine::Image> bg, float alpha, Action doneCallback,
                              float durationTime, engine::Ease easeType) {
    if (!uiGroup) return {};
    uiGroup->SetActive(false);
    return engine::tween::Value(uiGroup, 1, 0, durationTime, [bg, alpha](float amount) { Dim(bg, alpha, amount); })
        .With(easeType)
        .Unscaled()
        .Then([uiGroup, bg, done = std::move(doneCallback)] {
            uiGroup->SetActive(false);
            if (bg) bg->Owner().SetActive(false);
            done();
        });
}

engine::Tween ClockRotateTween(Ref<Object> rotateObject) {
    return engine::tween::Spin(rotateObject, kClockwise, 45, 0.2f).Then([rotateObject] {
        const Vec3 angles = rotateObject->localAngles;
        engine::tween::Spin(rotateObject, kClockwise, 5, 0.05f).Repeat(5).Then([rotateObject, angles] {
            rotateObject->localAngles = angles;
        });
    });
}

}  // namespace SWUtility::TweenAnimationUtility
