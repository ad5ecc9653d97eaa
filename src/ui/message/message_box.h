// The persistent modal box. It shows queued requests one at a time; ask for it through MessageBoxUtility.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/draw/images/image.h"
#include "engine/tween/tween.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "frame/scenes/pop_up.h"
#include "ui/message/language_listener.h"
#include "ui/message/message_box_utility.h"
#include "ui/text/common_text.h"

namespace SW {

class MessageBox : public DontDestroyOnLoadObject<MessageBox>, public IPopUp, public LanguageListener {
public:
    void MessageBoxPop(SWUtility::MessageInfo request);
    // Hides the box and forgets every request, without running any callback.
    void Clear();
    bool IsEmpty() const { return _messageQueue.empty() && !_messageState; }

    void ClickConfirmBtn() { Answer(_currentMessage.Confirm); }
    void ClickCancelBtn() { Answer(_currentMessage.Cancel); }
    void ClickExitBtn() { Answer(_currentMessage.Exit); }

    // Acts as the close button, where there is one.
    void ClosePopUp(bool isUnconditional) override;
    void UpdateFont() override;

    // Sample requests for the buttons of a developer's screen.
    static void TestMessageBox();
    static void TestMessageTimeWait();
    static void Test213213();
    static void TestGuest();
    void TestWaitMessageBox();
    void TestWaitMessageBoxEnd() { test = true; }

    void OnWake() override;
    void OnFirstFrame() override;

    Ref<Object> _back;
    Ref<Object> _messageGroup;
    // The whole close button.
    Ref<Object> _exitBtnImage;
    Ref<UI::CommonText> _titleText;
    Ref<UI::CommonText> _notifyText;
    Ref<Object> _buttonRow;
    Ref<Object> _confirmBtsGroup;
    Ref<Object> _cancelBtsGroup;
    Ref<UI::CommonText> _confirmText;
    Ref<UI::CommonText> _cancelText;
    Ref<engine::Image> _progressImage;
    // Seconds a turn.
    float _progressRotationTime = 1;
    float _popUpAlphaValue = 0;

private:
    void StartMessageBox();
    void EndMessageBox();
    void ShowNext();
    void Answer(Action callback);
    void InitializeUI();
    void InitializeTween() { _progressRotation.Clear(); }
    void SetUI(SWUtility::MessageBoxType type, SWUtility::BtnStringType btnstringType);
    void ButtonTextUpdate();
    void StopWaiting();
    bool HasCloseButton() const;
    Routine LoadResourceInfo();
    Routine CheckWaitEnd(std::function<bool()> waitEnd);
    Routine WaitTimeText(std::string msg, int waitTime);

    std::deque<SWUtility::MessageInfo> _messageQueue;
    SWUtility::MessageInfo _currentMessage;
    // A request is on screen or closing, so new ones only queue.
    bool _messageState = false;
    Ref<engine::Image> _bg;
    engine::Tween _transition;
    engine::Tween _progressRotation;
    // The count-down or the wait check of the request on screen.
    RoutineHandle _waitTimeTextCoroutine;
    std::string _confirmstring, _cancelstring, _yesstring, _nostring;
    bool test = false;
};

}  // namespace SW
