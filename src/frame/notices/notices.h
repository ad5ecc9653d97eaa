// The toasts and message boxes that code below the controls asks for, as engine::Service<NoticeBoard>(). The toast and
// the message box of ui/ show them.
#pragma once

#include <string>

#include "frame/vocabulary.h"

namespace SWUtility {

// The captions of a message box's two buttons.
enum class BtnStringType { Confirm_Cancel, Yes_No };

}  // namespace SWUtility

namespace SW {

class NoticeBoard {
public:
    virtual ~NoticeBoard() = default;

    // Each queues its notice and returns at once. Texts are shown as given, so look them up first.
    virtual void Toast(std::string text) = 0;
    // A box with one button; `exit` is its close button and the back key.
    virtual void Confirm(std::string text, Action confirm = {}, Action exit = {},
                         SWUtility::BtnStringType captions = SWUtility::BtnStringType::Confirm_Cancel) = 0;
    virtual void ConfirmCancel(std::string text, Action confirm, Action cancel = {}, Action exit = {},
                               SWUtility::BtnStringType captions = SWUtility::BtnStringType::Confirm_Cancel) = 0;
};

}  // namespace SW
