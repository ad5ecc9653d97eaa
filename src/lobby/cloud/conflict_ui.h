// The chooser between two accounts. No sign-in leads to a conflict, so it has no rows and closes as it opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lobby/cloud/save_summary.h"
#include "ui/popup/popup.h"

namespace SW {

class ConflictItem : public CommonBehaviour {
public:
    void Init(int index, Callback<int> onSelect);
    void Show(std::string userId, const SaveSummary& save);
    void UpdateSelect(bool isSelected);
    void OnClickSelect() { OnSelect(ItemIndex); }

    int ItemIndex = 0;
    std::string UserID;
    Callback<int> OnSelect;
    Ref<Object> _selectBorder, _checkMark;
    Ref<UI::CommonText> _userIdText;
    SaveColumn _column;
};

class ConflictUI : public CreatedPopup<ConflictUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/ConflictPopup/ConflictPopUI";

    void OpenPopUp();
    void Close() { HideAtOnce(); }
    void ClosePopUp(bool isUnconditional) override;
    void OnSelectCallback(int index);
    // Offers to quit.
    void OnClickClose();
    void OnClickConfirm() {}

    std::vector<Ref<ConflictItem>> _items;
    Ref<ConflictItem> _selectItem;
};

Ref<ConflictItem> BuildConflictItem();
Ref<ConflictUI> BuildConflictUI();

}  // namespace SW
