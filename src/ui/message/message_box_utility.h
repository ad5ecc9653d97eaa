// Asks for the modal message box. Requests return at once; the box shows them one by one, when no fade or scene
// load is running. Texts are shown as given, so look them up first.
#pragma once

#include <functional>
#include <string>

#include "frame/notices/notices.h"
#include "frame/vocabulary.h"

namespace SWUtility {

enum class MessageBoxType { Type_None, Type_Confirm, Type_ConfirmCancel, Type_Waiting, Type_Confirm_TimeWait };

struct MessageInfo {
    MessageBoxType Type = MessageBoxType::Type_None;
    std::string Msg;
    Action Confirm;
    Action Cancel;
    // The close button and the back key.
    Action Exit;
    std::function<bool()> WaitEnd;
    BtnStringType BtnstringType = BtnStringType::Confirm_Cancel;
    int WaitTime = 0;
};

namespace MessageBoxUtility {

void MessageBoxConfirm(std::string msg, Action confirm = {}, Action exit = {},
                       BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
void MessageBoxConfirmCancel(std::string msg, Action confirm, Action cancel = {}, Action exit = {},
                             BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
// Confirms itself after `waitTime` seconds.
void MessageBoxConfirmTimeWait(std::string msg, Action confirm, int waitTime,
                               BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
// Has no buttons; `waitEnd` is asked once a second.
void MessageBoxWaiting(std::string msg, std::function<bool()> waitEnd);
// Hides the box and forgets what is queued, without running any callback.
void MessageBoxClear();

Routine SetMessageBox(MessageInfo request);

}  // namespace MessageBoxUtility

}  // namespace SWUtility
