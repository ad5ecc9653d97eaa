/*
 * Passes the notice board's calls on to the toast and message box helpers and keeps no state;
 * waiting and queueing happen behind them.
 */
#include "ui/message/message_notices.h"

#include <utility>

#include "ui/message/instance_message_utility.h"
#include "ui/message/message_box_utility.h"

namespace SW {

// Takes the finished text, unlike the Toast of InstanceMessageUtility, which takes a language key.
void MessageNotices::Toast(std::string text) {
    SWUtility::InstanceMessageUtility::SetInstanceMessage(std::move(text));
}

void MessageNotices::Confirm(std::string text, Action confirm, Action exit, SWUtility::BtnStringType captions) {
    SWUtility::MessageBoxUtility::MessageBoxConfirm(std::move(text), std::move(confirm), std::move(exit), captions);
}

// Cancel and exit stay separate actions, so a caller who wants both to do the same must pass it
// twice.
void MessageNotices::ConfirmCancel(std::string text, Action confirm, Action cancel, Action exit,
                                   SWUtility::BtnStringType captions) {
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(std::move(text), std::move(confirm), std::move(cancel),
                                                          std::move(exit), captions);
}

}  // namespace SW
