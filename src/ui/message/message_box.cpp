/*
 * Works through a queue of requests with one modal box. MessageBoxPop queues a request,
 * StartMessageBox opens the front one, and a button, the count-down or the wait check leads to
 * EndMessageBox. Its closing tween ends in ShowNext, which frees the box and opens the next
 * request. _messageState and _currentMessage describe the request on screen for the whole of that
 * path, so they are reset only in ShowNext and in Clear.
 */
#include "ui/message/message_box.h"

#include "data/language/language_utility.h"
#include "data/tables/csv_data_manager.h"
#include "frame/utility/wait_second.h"
#include "ui/popup/tween_animation_utility.h"

namespace SW {

using SWUtility::BtnStringType;
using SWUtility::MessageBoxType;
using SWUtility::LanguageUtility::GetDescription;

void MessageBox::OnWake() {
    DontDestroyOnLoadObject::OnWake();
    // The base call can leave this object dead; its parts must not be touched then.
    if (!IsAlive()) return;
    _bg = _back->Get<engine::Image>();
    _back->SetActive(false);
    _messageGroup->SetActive(false);
}

void MessageBox::OnFirstFrame() {
    AddPlayDataBaseCallback();
    StartRoutine(LoadResourceInfo());
}

void MessageBox::MessageBoxPop(SWUtility::MessageInfo request) {
    _messageQueue.push_back(std::move(request));
    if (!_messageState) StartMessageBox();
}

// Can be called while Answer runs a callback. Setting _messageState to false is what tells Answer
// that its box is already gone.
void MessageBox::Clear() {
    _messageQueue.clear();
    _currentMessage = {};
    _messageState = false;
    StopWaiting();
    _transition.Cancel();
    RemovePopUpIInterface();
    if (_messageGroup) _messageGroup->SetActive(false);
    if (_back) _back->SetActive(false);
}

// A waiting or timed box has no close button and stays open, even when the call is unconditional.
void MessageBox::ClosePopUp(bool /*isUnconditional*/) {
    if (HasCloseButton()) ClickExitBtn();
}

void MessageBox::UpdateFont() {
    if (!Owner().IsActive()) return;
    for (const auto& text : {_titleText, _notifyText, _confirmText, _cancelText}) text->RefreshFontData();
}

void MessageBox::StartMessageBox() {
    if (_messageQueue.empty()) return;
    _currentMessage = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    _messageState = true;

    // _currentMessage has to be filled before this point, because SetUI asks HasCloseButton, which
    // reads the type from there.
    AddPopUpIInterface();
    InitializeUI();
    SetUI(_currentMessage.Type, _currentMessage.BtnstringType);
    _notifyText->SetText(_currentMessage.Msg);

    if (_currentMessage.Type == MessageBoxType::Type_Confirm_TimeWait) {
        _waitTimeTextCoroutine = StartRoutine(WaitTimeText(_currentMessage.Msg, _currentMessage.WaitTime));
    } else if (_currentMessage.Type == MessageBoxType::Type_Waiting) {
        _waitTimeTextCoroutine = StartRoutine(CheckWaitEnd(_currentMessage.WaitEnd));
    }
}

void MessageBox::InitializeUI() {
    _transition = SWUtility::TweenAnimationUtility::OpenPopUpTween(_messageGroup, _bg, _popUpAlphaValue);
    // For every request, since the box outlives changes of language.
    ButtonTextUpdate();
    InitializeTween();
}

// Type_Confirm shows the close and confirm buttons, and Type_ConfirmCancel adds cancel.
// Type_Confirm_TimeWait has confirm alone, and Type_Waiting swaps the whole row for the spinner.
void MessageBox::SetUI(MessageBoxType type, BtnStringType btnstringType) {
    const bool confirms = HasCloseButton() || type == MessageBoxType::Type_Confirm_TimeWait;
    const bool waits = type == MessageBoxType::Type_Waiting;
    _exitBtnImage->SetActive(HasCloseButton());
    _buttonRow->SetActive(confirms);
    _confirmBtsGroup->SetActive(confirms);
    _cancelBtsGroup->SetActive(type == MessageBoxType::Type_ConfirmCancel);
    _progressImage->Owner().SetActive(waits);
    if (waits) {
        _progressRotation = engine::tween::Spin(_progressImage->Owner(), {0, 0, -1}, 360, _progressRotationTime).Loop();
    }

    // Any type other than Yes_No gets the confirm and cancel captions.
    const bool yesNo = btnstringType == BtnStringType::Yes_No;
    _confirmText->SetText(yesNo ? _yesstring : _confirmstring);
    _cancelText->SetText(yesNo ? _nostring : _cancelstring);
    _titleText->SetText(GetDescription("COMMON_NOTICE"));
}

void MessageBox::ButtonTextUpdate() {
    _confirmstring = GetDescription("CONFIRM");
    _cancelstring = GetDescription("CANCEL");
    _yesstring = GetDescription("YES");
    _nostring = GetDescription("NO");
}

// The captions come from the tables, so the first look-up waits until those are loaded.
Routine MessageBox::LoadResourceInfo() {
    co_await Until([] { return CSVDataManager::Instance().LoadedDone(); });
    ButtonTextUpdate();
}

// The callback runs first, so a request that it makes queues behind the closing box.
void MessageBox::Answer(Action callback) {
    const int shown = _transition.Id();
    // The callback is a copy, so it stays valid if it calls Clear, which empties _currentMessage.
    callback();
    // A callback may clear the box, or clear it and have another opened. The first shows as a
    // false _messageState, the second as a new transition id; in both cases closing here would hit
    // the wrong box.
    const bool wasReplaced = !_messageState || _transition.Id() != shown;
    if (!wasReplaced) EndMessageBox();
}

void MessageBox::EndMessageBox() {
    RemovePopUpIInterface();
    StopWaiting();
    _transition.Cancel();
    _transition = SWUtility::TweenAnimationUtility::ClosePopUpTween(_messageGroup, _bg, _popUpAlphaValue,
                                                                    BIND(this, MessageBox::ShowNext));
}

// With an empty queue StartMessageBox returns at once and the box stays free for the next
// MessageBoxPop.
void MessageBox::ShowNext() {
    _messageState = false;
    _currentMessage = {};
    StartMessageBox();
}

// Both waiting routines reach this from their own last statement, by way of EndMessageBox, so
// nothing in them may follow that call.
void MessageBox::StopWaiting() {
    _waitTimeTextCoroutine.Stop();
    InitializeTween();
}

bool MessageBox::HasCloseButton() const {
    return _currentMessage.Type == MessageBoxType::Type_Confirm ||
           _currentMessage.Type == MessageBoxType::Type_ConfirmCancel;
}

// An empty `waitEnd` closes the box without waiting. Otherwise the box can stay up to about a
// second after the condition turns true, and it closes without running a callback.
Routine MessageBox::CheckWaitEnd(std::function<bool()> waitEnd) {
    while (waitEnd && !waitEnd()) co_await WaitSecond::Get(1);
    EndMessageBox();
}

// A wait of 5 shows 5, 4, 3, 2, 1 and 0 with five pauses between them, then confirms. A negative
// wait counts as 0, which shows 0 and confirms with no pause.
Routine MessageBox::WaitTimeText(std::string msg, int waitTime) {
    co_await NextFrame();
    for (int left = std::max(waitTime, 0);; --left) {
        _notifyText->SetText(msg + SWUtility::LanguageUtility::GetDescriptionFormat("RETURN_TO_TITLE_SEC_COUNT", left));
        if (left == 0) break;
        co_await WaitSecond::Get(1);
    }
    ClickConfirmBtn();
}

}  // namespace SW
