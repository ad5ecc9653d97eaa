/*
 * Paints and moves the consent screen's widgets. A click on Toggle flips the value, animates it
 * and then tells the listeners, BackgroundView sizes itself once on waking, and ConsentAnimator
 * turns its two names into one animation that runs either way, ignoring other names.
 */
#include "services/consent/consent_widgets.h"

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/screen/camera.h"
#include "engine/tween/tween.h"
#include "ui/rendering/gradient_image.h"

namespace KestrelGames::Consent {

void Toggle::Initialized(bool initialValue) {
    ToggleValue = initialValue;
    onImage->color.a = ToggleValue ? 1 : 0;
    offImage->color.a = ToggleValue ? 0 : 1;
    knob->placement.position = KnobPosition();
}

void Toggle::UpdateUI() {
    constexpr float kSeconds = 0.25f;
    engine::tween::Fade(onImage->Owner(), ToggleValue ? 1 : 0, kSeconds);
    engine::tween::Fade(offImage->Owner(), ToggleValue ? 0 : 1, kSeconds);
    engine::tween::MoveAnchored(knob, KnobPosition(), kSeconds).With(engine::Ease::OutQuad);
}

void Toggle::OnClick(engine::Pointer& /*pointer*/) {
    ToggleValue = !ToggleValue;
    UpdateUI();
    onValueChanged(ToggleValue);
}

void BackgroundView::OnWake() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const float halfHeight = camera ? camera->halfHeight * engine::screen::kPixelsPerUnit : engine::screen::kSize.y / 2;
    // A twentieth wider than the view: a half height of 960 at an aspect of 0.5 gives 1008 by 1920
    // for a view 960 wide.
    Owner().SetSize({halfHeight * 2.1f * engine::Camera::Aspect(), halfHeight * 2});

    auto& gradient = Owner().Add<SW::GradientImage>();
    gradient.GradientType = SW::GradientImage::Type::Vertical;
    gradient.EffectGradient = {{{BottomColor, 0}, {TopColor, 1}}};
}

void ConsentAnimator::SetBool(std::string_view name, bool value) {
    if (name == kShown) Animate(value);
}

void ConsentAnimator::SetTrigger(std::string_view name) {
    if (name == kHide) Animate(false);
}

void ConsentAnimator::Animate(bool isShown) const {
    constexpr float kSeconds = 0.35f;
    constexpr Vec2 kBelow{0, -120};
    // Without this, a hide still under way could switch the content off after a new show had
    // begun.
    engine::tween::CancelAll(content);
    engine::tween::CancelAll(panel);
    if (isShown) {
        // A show starts from unseen and 120 below; a hide starts from wherever the panel is.
        content->SetActive(true);
        content->Get<engine::CanvasGroup>()->alpha = 0;
        panel->placement.position = kBelow;
    }
    engine::tween::MoveAnchored(panel, isShown ? Vec2(0) : kBelow, kSeconds).With(engine::Ease::OutCubic);
    // The content stays active until the fade ends, or a hide would not be seen.
    engine::tween::FadeGroup(content, isShown ? 1 : 0, kSeconds).Then([content = content, isShown] {
        content->SetActive(isShown);
    });
}

}  // namespace KestrelGames::Consent
