// The choice of the language. Another one reloads the lobby.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/language/language_type.h"
#include "ui/controls/common_toggle.h"
#include "ui/popup/popup.h"

namespace SW {

// As the language calls itself.
std::string LanguageName(LanguageType language);

struct ToggleGroupInfo {
    LanguageType _languageType{};
    Ref<UI::CommonToggle> _toggle;
    Ref<UI::CommonText> _label;
};

class LanguageChangePopupUI : public CreatedPopup<LanguageChangePopupUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/LanguageChangePopup/LanguageChangePopupUI";

    void Open();
    void Close();
    void OnClickConfirm();
    void OnClickClose() { Close(); }
    void ToggleValueChanged(LanguageType language, bool isOn);

    // In the order of LanguageType.
    std::vector<ToggleGroupInfo> _toggleGroup;

private:
    LanguageType _curSelectedLanguageType{};
    bool _isChange = false;
};

Ref<LanguageChangePopupUI> BuildLanguageChangePopup();

}  // namespace SW
