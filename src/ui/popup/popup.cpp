#include "ui/popup/popup.h"

#include "ui/popup/tween_animation_utility.h"
#include "ui/screen/sorting_layer_controller.h"

namespace SW {

void Popup::Enter() {
    _isShown = true;
    AddPopUpIInterface();
    Owner().SetActive(true);
    if (const auto sorting = Owner().Get<SortingLayerController>()) sorting->Restack();
    _transition.Cancel();
}

void Popup::ShowAtOnce() {
    Enter();
    _bgImage->color.a = _bgAlphaMaxValue;
    _bgImage->Owner().SetActive(true);
    _mainUIGroup->SetActive(true);
}

void Popup::HideAtOnce() {
    _isShown = false;
    RemovePopUpIInterface();
    _transition.Cancel();
    Retire();
}

void Popup::HideIntoFade() {
    if (!_isShown) return;
    _isShown = false;
    RemovePopUpIInterface();
    _transition.Cancel();
    _mainUIGroup->SetActive(false);
}

void Popup::Show(Action opened) {
    Enter();
    _transition =
        SWUtility::TweenAnimationUtility::OpenPopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue, std::move(opened));
}

void Popup::Hide(Action closed) {
    if (!_isShown) return;
    _isShown = false;
    RemovePopUpIInterface();
    _transition.Cancel();
    const Action retire = Tie(this, [this, closed = std::move(closed)] {
        Retire();
        closed();
    });
    _transition = SWUtility::TweenAnimationUtility::ClosePopUpTween(_mainUIGroup, _bgImage, _bgAlphaMaxValue, retire);
}

}  // namespace SW
