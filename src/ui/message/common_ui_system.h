// One front over the message box and the loading block, for a scene that holds both by reference.
#pragma once

#include "ui/message/message_box.h"
#include "ui/overlay/loading_block_ui.h"

class CommonUISystem : public SW::DontDestroyOnLoadObject<CommonUISystem> {
public:
    // Without this object or its block, nothing happens.
    static void Loading(Ref<Object> callObj, float timeout, LoadingConditions conditions) {
        if (Block()) Block()->Lock(callObj, timeout, std::move(conditions));
    }
    static void Loading(Ref<Object> callObj, float timeout, Routine conditions) {
        if (Block()) Block()->Lock(callObj, timeout, std::move(conditions));
    }
    static void CloseLoading() {
        if (Block()) Block()->Unlock();
    }

    static constexpr auto& MessageBoxConfirm = SWUtility::MessageBoxUtility::MessageBoxConfirm;
    static constexpr auto& MessageBoxConfirmCancel = SWUtility::MessageBoxUtility::MessageBoxConfirmCancel;
    static constexpr auto& MessageBoxWaiting = SWUtility::MessageBoxUtility::MessageBoxWaiting;

    Ref<LoadingBlockUI> block;
    Ref<SW::MessageBox> messageBox;

private:
    static Ref<LoadingBlockUI> Block() { return Instance() ? Instance()->block : nullptr; }
};
