/*
 * Packs each kind of request into a MessageInfo and starts a coroutine that holds it until CanShow
 * is true, then passes it to the box's own queue. MessageBoxClear reaches only what the box
 * already has; a request still waiting here comes up later.
 */
#include "ui/message/message_box_utility.h"

#include "frame/boot/game_manager.h"
#include "frame/utility/common_utility.h"
#include "ui/message/message_box.h"
#include "ui/overlay/fade_in_out.h"

namespace SWUtility::MessageBoxUtility {
namespace {

// Outside a general scene a request waits and is not dropped. The scene controller may be absent,
// so it is tested before it is asked.
bool CanShow() {
    const auto scenes = SW::GameManager::SceneCtr();
    return SW::MessageBox::Instance() && !SW::IsSceneChanging() && scenes && scenes->IsGeneralScene();
}

void Request(MessageInfo request) {
    CommonUtility::StartCoroutine(SetMessageBox(std::move(request)));
}

}  // namespace

void MessageBoxConfirm(std::string msg, Action confirm, Action exit, BtnStringType btnstringType) {
    // Filled by position: the two empty braces are Cancel and WaitEnd, so this line depends on the
    // field order of MessageInfo.
    Request({MessageBoxType::Type_Confirm, std::move(msg), std::move(confirm), {}, std::move(exit), {}, btnstringType});
}

void MessageBoxConfirmCancel(std::string msg, Action confirm, Action cancel, Action exit, BtnStringType btnstringType) {
    Request({.Type = MessageBoxType::Type_ConfirmCancel,
             .Msg = std::move(msg),
             .Confirm = std::move(confirm),
             .Cancel = std::move(cancel),
             .Exit = std::move(exit),
             .BtnstringType = btnstringType});
}

// The button and the end of the count-down run the same `confirm`.
void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime, BtnStringType btnstringType) {
    Request({.Type = MessageBoxType::Type_Confirm_TimeWait,
             .Msg = std::move(msg),
             .Confirm = std::move(confirm),
             .BtnstringType = btnstringType,
             .WaitTime = waitTime});
}

void MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd) {
    Request({.Type = MessageBoxType::Type_Waiting, .Msg = std::move(msg), .WaitEnd = std::move(waitEnd)});
}

void MessageBoxClear() {
    if (const auto box = SW::MessageBox::Instance()) box->Clear();
}

Routine SetMessageBox(MessageInfo request) {
    co_await Until(CanShow);
    SW::MessageBox::Instance()->MessageBoxPop(std::move(request));
}

}  // namespace SWUtility::MessageBoxUtility
