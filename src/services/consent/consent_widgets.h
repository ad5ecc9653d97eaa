// The consent screen's own toggle, background and animator.
#pragma once

#include <string_view>

#include "engine/draw/images/image.h"
#include "engine/ui/control.h"
#include "frame/vocabulary.h"

namespace KestrelGames::Consent {

class Toggle : public engine::Control {
public:
    static constexpr float kKnobTravel = 24;

    // Shows the value at once, and tells nobody.
    void Initialized(bool initialValue);
    void UpdateUI();
    void OnClick(engine::Pointer& pointer) override;

    Ref<engine::Image> onImage;
    Ref<engine::Image> offImage;
    Ref<Object> knob;
    Signal<bool> onValueChanged;
    bool ToggleValue = false;

private:
    Vec2 KnobPosition() const { return {ToggleValue ? kKnobTravel : -kKnobTravel, 0}; }
};

// Makes the image on its object a gradient that covers the main camera's view.
class BackgroundView : public Component {
public:
    void OnWake() override;

    Color TopColor;
    Color BottomColor;
};

// Fades the screen and slides its panel, in and out. The screen starts unseen, and lets touches through while it is.
class ConsentAnimator : public Component {
public:
    static constexpr std::string_view kShown = "ShowConsent";
    static constexpr std::string_view kHide = "Hide";

    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);

    // Both have their rest position at 0. The content has a canvas group.
    Ref<Object> content;
    Ref<Object> panel;

private:
    void Animate(bool isShown) const;
};

}  // namespace KestrelGames::Consent
