/*
 * Keeps a chosen index within the options and lets the user change it from an unfolded list. Open
 * builds an overlay canvas with a backdrop button and a row for each option; the backdrop's click
 * runs Close, and a row's runs Choose, which closes the list and then sets the value. The list
 * counts as open for as long as the overlay is held.
 */
#include "engine/ui/drop_down.h"

#include <algorithm>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/canvas/draw_list.h"
#include "engine/draw/images/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

constexpr int kOverEverything = 30000;
constexpr float kListGap = 6;

void ShowOption(const Object& holder, const std::string& option) {
    if (const auto text = holder.GetInChildren<Text>(true)) text->SetText(option);
}

// Below the control, or above it where the screen ends too soon.
void HangFrom(const base::Rect& control, Object& list) {
    // Screen y runs upwards: with the control's bottom at 200, a list 180 high needs 186 and hangs
    // with its top at 194.
    const bool fitsBelow = list.Size().y + kListGap <= control.y;
    list.placement = {.anchorMin = {0, 0},
                      .anchorMax = {0, 0},
                      .pivot = {0, fitsBelow ? 1 : 0},
                      .position = {control.x, fitsBelow ? control.y - kListGap : control.Max().y + kListGap},
                      .size = {control.width, list.Size().y}};
}

}  // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options.
    Close();
    _options = std::move(options);
    SetValueQuietly(_value);
}

void DropDown::SetValue(int value) {
    const int before = _value;
    SetValueQuietly(value);
    if (_value != before) changed(_value);
}

void DropDown::SetValueQuietly(int value) {
    // The order matters when there are no options: an upper bound of -1 still ends as 0, where
    // std::clamp would be undefined.
    _value = std::max(std::min(value, static_cast<int>(_options.size()) - 1), 0);
    ShowCaption();
}

void DropDown::ShowCaption() const {
    if (caption) ShowOption(*caption, _options.empty() ? std::string() : _options[_value]);
}

void DropDown::Open() {
    if (IsOpen() || !listTemplate || !rowTemplate) return;
    Build([this] {
        _overlay = NewCanvas("DropDownList", kOverEverything, sorting_layer::kOverlay).Owner();
        _overlay->Add<Image>().color = base::kClear;
        auto& backdrop = _overlay->Add<Button>();
        backdrop.pressScale = 1;
        backdrop.clicked.Add(BIND(this, DropDown::Close));

        const Ref<Object> list = Instantiate(listTemplate, _overlay);
        for (int i = 0; i < std::ssize(_options); ++i) {
            const Ref<Object> row = Instantiate(rowTemplate, list);
            ShowOption(*row, _options[i]);
            row->Get<Button>()->clicked.Add(BIND(this, DropDown::Choose, i));
        }
        // Arranged now, not in the late phase, as HangFrom reads the height that this may set.
        list->Get<LayoutGroup>()->Arrange();
        HangFrom(ScreenRect(Owner()), *list);
    });
}

void DropDown::Close() {
    if (_overlay) std::exchange(_overlay, {})->DestroyNow();
}

void DropDown::Choose(int value) {
    // Closed first, so listeners of `changed` find no open list.
    Close();
    SetValue(value);
}

void DropDown::OnEnable() {
    ShowCaption();
}

void DropDown::OnDisable() {
    Control::OnDisable();
    if (_overlay) std::exchange(_overlay, {})->Destroy();
}

void DropDown::OnClick(Pointer&) {
    if (IsInteractable()) Open();
}

}  // namespace engine
