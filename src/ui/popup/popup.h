// What all popups share: the scene's popup stack, the open and close tweens, and what becomes of them afterwards.
#pragma once

#include <vector>

#include "engine/core/build.h"
#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/image.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "ui/text/common_text.h"

namespace SW {

// A popup placed in a scene: it is activated to open and deactivated at the end of its close.
// ui::PopupFrame fills the fields.
class Popup : public CommonBehaviour, public IPopUp {
public:
    // The back key closes it.
    void ClosePopUp(bool /*isUnconditional*/) override { Hide(); }
    // From Show to Hide.
    bool IsShown() const { return _isShown; }

    std::vector<Ref<engine::Canvas>> _canvas;
    Ref<Object> _mainUIGroup;
    Ref<engine::Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    // Absent when it has no title.
    Ref<UI::CommonText> _popupTitle;

protected:
    // Joins the popup stack, over all that is open, and tweens open.
    void Show(Action opened = {});
    // As Show, without the tween.
    void ShowAtOnce();
    // Leaves the stack and tweens shut. It does nothing unless the popup is shown.
    void Hide(Action closed = {});
    void HideAtOnce();
    // Leaves the stack and takes the panel away at once, but keeps the dim up for the fade to dark that is to follow,
    // so that the page does not light up first. The popup goes with the scene.
    void HideIntoFade();

private:
    void Enter();
    virtual void Retire() { Owner().SetActive(false); }

    bool _isShown = false;
    engine::Tween _transition;
};

// A popup made for one use from the template at T::RESOURCES_PATH. It destroys itself at the end of its close.
template <class T>
class CreatedPopup : public Popup {
public:
    // Absent when the template is missing.
    static Ref<T> CreatePopup() { return engine::Instantiate<T>(std::string_view(T::RESOURCES_PATH)); }

private:
    void Retire() override { Owner().Destroy(); }
};

// Registers a created popup's layout function as its template.
template <class T>
void RegisterPopup(Ref<T> (*build)()) {
    engine::RegisterTemplate(std::string(T::RESOURCES_PATH), engine::TemplateOf(build));
}

}  // namespace SW
