#include "ui/overlay/loading_block_utility.h"

#include "ui/overlay/loading_block_ui.h"

namespace SWUtility::LoadingBlockUtility {

void Loading(Ref<Object> callObj, LoadingConditions conditions) {
    Loading(callObj, loadingTimeout, std::move(conditions));
}

void Loading(Ref<Object> callObj, float timeout, LoadingConditions conditions) {
    if (const auto block = LoadingBlockUI::Instance()) block->Lock(callObj, timeout, std::move(conditions));
}

void Loading(Ref<Object> callObj, Routine conditions) {
    if (const auto block = LoadingBlockUI::Instance()) block->Lock(callObj, loadingTimeout, std::move(conditions));
}

void CloseLoading() {
    if (const auto block = LoadingBlockUI::Instance()) block->Unlock();
}

bool IsLoading() {
    const Ref<LoadingBlockUI> block = LoadingBlockUI::Instance();
    return block && block->IsLock();
}

}  // namespace SWUtility::LoadingBlockUtility
