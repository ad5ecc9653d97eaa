// The toasts and message boxes that code below the controls asks for. The toast and the message box of ui/ show
// them, once app/ installs them.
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
    virtual void Confirm(std::string text, Action confirm, Action exit, SWUtility::BtnStringType captions) = 0;
    virtual void ConfirmCancel(std::string text, Action confirm, Action cancel, Action exit,
                               SWUtility::BtnStringType captions) = 0;
};

// Each does nothing while no board is installed, as in a test of the data alone.
namespace Notice {

void Toast(std::string text);
// A box with one button; `exit` is its close button and the back key.
void Confirm(std::string text, Action confirm = {}, Action exit = {},
             SWUtility::BtnStringType captions = SWUtility::BtnStringType::Confirm_Cancel);
void ConfirmCancel(std::string text, Action confirm, Action cancel = {}, Action exit = {},
                   SWUtility::BtnStringType captions = SWUtility::BtnStringType::Confirm_Cancel);

}  // namespace Notice
}  // namespace SW
