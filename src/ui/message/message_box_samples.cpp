/*
 * Makes sample requests for each kind of box, most of them with callbacks that write a line to the
 * console.
 */
#include "base/console.h"
#include "ui/message/message_box.h"

namespace SW {
namespace {

namespace Requests = SWUtility::MessageBoxUtility;

// Keeps the pointer and not the characters, so `line` must outlive the request, as a string
// literal does.
Action Say(const char* line) {
    return [line] { base::console::Info(line); };
}

}  // namespace

void MessageBox::TestMessageBox() {
    Requests::MessageBoxConfirm("확인창입니다 !!!  확인창 이라고!!!!", Say("확인 클릭"), Say("X 클릭"));
}

void MessageBox::TestMessageTimeWait() {
    Requests::MessageBoxConfirmTimeWait("시간기다리다 꺼짐..", Say("확인 클릭"), 5);
}

void MessageBox::Test213213() {
    Requests::MessageBoxConfirmCancel("선택창 선택창 선택창 선택창 선택창 선택창 선택창 선택창", Say("확인 클릭1"),
                                      Say("취소 클릭"), Say("X 클릭"), SWUtility::BtnStringType::Yes_No);
}

void MessageBox::TestGuest() {
    Requests::MessageBoxConfirmCancel("게스트 게스트", {}, {}, {}, SWUtility::BtnStringType::Yes_No);
}

void MessageBox::TestWaitMessageBox() {
    // Reset first, or an earlier run would end the first wait at once. That wait also ends when
    // the box is gone; the second ends at its first check.
    test = false;
    Requests::MessageBoxWaiting("대기 메세지..", [box = Ref(this)] { return !box || box->test; });
    Requests::MessageBoxWaiting("대기 메세지..", [] { return true; });
}

}  // namespace SW
