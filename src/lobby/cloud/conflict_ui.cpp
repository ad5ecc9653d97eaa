/*
 * Shows saves as selectable cards and keeps track of the chosen one. An item gets its index and
 * callback through Init and its content through Show, while the popup moves the selection marks
 * between items.
 */
#include "lobby/cloud/conflict_ui.h"

#include "data/language/language_utility.h"
#include "engine/application.h"
#include "engine/core/service.h"
#include "frame/boot/login_manager.h"
#include "ui/message/message_box_utility.h"

namespace SW {

void ConflictItem::Init(int index, Callback<int> onSelect) {
    ItemIndex = index;
    OnSelect = std::move(onSelect);
    UpdateSelect(false);
}

void ConflictItem::Show(std::string userId, const SaveSummary& save) {
    UserID = std::move(userId);
    _userIdText->SetText(UserID);
    _column.Show(save, SWUtility::LanguageUtility::GetDescription("LEVEL_00"));
}

void ConflictItem::UpdateSelect(bool isSelected) {
    _selectBorder->SetActive(isSelected);
    _checkMark->SetActive(isSelected);
}

void ConflictUI::OpenPopUp() {
    Show();
    engine::Service<LoginManager>().CheckConflictIDProcessDone = true;
    Close();
}

// An ordinary request to close is ignored; only an unconditional one gets through.
void ConflictUI::ClosePopUp(bool isUnconditional) {
    if (isUnconditional) Close();
}

void ConflictUI::OnSelectCallback(int index) {
    for (const Ref<ConflictItem>& item : _items) {
        // Compares the index given in Init, not the place in the list. An index that no item has
        // clears all marks but leaves _selectItem as it was.
        item->UpdateSelect(item->ItemIndex == index);
        if (item->ItemIndex == index) _selectItem = item;
    }
}

void ConflictUI::OnClickClose() {
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(SWUtility::LanguageUtility::GetDescription("GAME_QUIT"),
                                                          [] { engine::application::Quit(); });
}

}  // namespace SW
