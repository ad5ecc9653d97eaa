// The toast and the message box as the board of the notices that code below the controls asks for.
#pragma once

#include "frame/notices/notices.h"

namespace SW {

class MessageNotices final : public NoticeBoard {
public:
    void Toast(std::string text) override;
    void Confirm(std::string text, Action confirm, Action exit, SWUtility::BtnStringType captions) override;
    void ConfirmCancel(std::string text, Action confirm, Action cancel, Action exit,
                       SWUtility::BtnStringType captions) override;
};

}  // namespace SW
