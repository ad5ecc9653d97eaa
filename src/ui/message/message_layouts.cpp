/*
 * Builds the message box and the toast, each on a canvas of its own with its component on that
 * canvas. The widgets are then stored in the component's fields, through which its code shows,
 * hides and fills them, so a widget that is replaced here must be stored again.
 */
#include "ui/message/message_layouts.h"

#include "ui/layout/layout.h"
#include "ui/message/instance_message.h"
#include "ui/message/message_box.h"

namespace ui {

void BuildMessageBox() {
    const Ref<Object> canvas = ScreenCanvas("MessageBox", theme::kMessageBoxOrder);
    auto& box = canvas->Add<SW::MessageBox>();
    const WindowParts window = PopupWindow(canvas, {.width = 600, .title = "COMMON_NOTICE"});
    // MessageBox::OnWake uses _back and _messageGroup, so both must be set before it runs.
    box._back = window.dim->Owner();
    box._messageGroup = window.group;
    box._titleText = window.title;
    box._exitBtnImage = CloseButtonOn(window.group, BIND(box, SW::MessageBox::ClickExitBtn)).object;

    const Column body(window.panel, {.gap = 40, .padding = {.top = theme::kGap}});
    // Left empty, like the button captions below, because the box sets these texts anew for each
    // request.
    box._notifyText = body.Add(Paragraph(""));
    box._progressImage = body.Add(Icon(art::kSpinner, 88));
    box._progressImage->color = theme::kTeal;

    const Row buttons = body.Add(Row());
    // Cancel is added before confirm and so comes first in the row. Each button's whole object is
    // kept, so that SetUI can hide cancel and leave confirm alone.
    const ButtonParts cancel = buttons.Add(QuietButton(Plain(), BIND(box, SW::MessageBox::ClickCancelBtn)));
    const ButtonParts confirm = buttons.Add(PrimaryButton(Plain(), BIND(box, SW::MessageBox::ClickConfirmBtn)));
    box._buttonRow = buttons.object;
    box._cancelBtsGroup = cancel.object;
    box._cancelText = cancel.caption;
    box._confirmBtsGroup = confirm.object;
    box._confirmText = confirm.caption;
}

void BuildToast() {
    const Ref<Object> canvas = ScreenCanvas("Toast", theme::kToastOrder);
    auto& toast = canvas->Add<SW::InstanceMessage>();
    // Low on the screen, over nothing that a player reads or presses there. It grows upwards.
    toast._clearance = theme::kSmallGap;
    // Starts at the same clearance that the toast is given, so the two agree from the start.
    const Column bubble(canvas, AtBottom(toast._clearance), {.padding = Sides(36, theme::kSmallGap), .width = 680});
    const ImageRef rim = CardBehind(bubble, {.color = theme::kViolet, .radius = theme::kPanelRadius, .lift = 0});
    // Inset by 3 on each side, which leaves the rim visible as a violet border. The radius shrinks
    // by the same 3 to keep the border even round the corners: a panel radius of 20 would give 17
    // here.
    const ImageRef face = Put(rim, Stretch(3), Rounded(theme::kInk, theme::kPanelRadius - 3));
    toast._uiGroup = Hidden(bubble.object);
    toast._messageText = bubble.Add(Paragraph("", theme::kBody.In(theme::kWhite)));
    toast._alphaObjectList = {rim, face, toast._messageText};
    toast._appearTweenType = engine::Ease::OutCubic;
    toast._disAppearTweenType = engine::Ease::InCubic;
}

}  // namespace ui
