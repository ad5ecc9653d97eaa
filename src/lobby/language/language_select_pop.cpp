/*
 * Fills the short language list and, once a row's question is confirmed, sets the language and
 * fades into the current scene again. LoadData supplies language numbers, each cell turns its
 * number back into a language, and a click passes that language to the controller.
 */
#include "lobby/language/language_select_pop.h"

#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "frame/boot/game_manager.h"
#include "lobby/language/language_change_popup_ui.h"
#include "ui/message/message_box_utility.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

void LanguageScrollController::LoadData() {
    using enum LanguageType;
    InitializeList();
    _tableData.clear();
    // A fixed choice in display order, so a language added to the enum does not appear here by
    // itself.
    for (const LanguageType language : {Korean, English, ChineseSimplified, ChineseTraditional}) {
        _tableData.push_back(static_cast<int>(language));
    }
    UpdateContents();
}

void LanguageScrollController::ChangeLanguage(LanguageType language) {
    // Set before the fade, so that the scene comes up in the new language.
    OptionDataManager::Instance().SetLanguageType(language);
    FadeToScene(GameManager::SceneCtr()->CurrentScene());
}

void LanguageScrollItem::UpdateContent(const int& language) {
    _currentIndex = static_cast<LanguageType>(language);
    _languageText->SetText(LanguageName(_currentIndex));
    _languageText->color = _currentIndex == OptionDataManager::Instance().LanguageType() ? _selectColor : _defaultColor;
}

void LanguageScrollItem::OnClickLanguage() {
    SWUtility::MessageBoxUtility::MessageBoxConfirmCancel(
        SWUtility::LanguageUtility::GetDescription("MSG_POP_LANGUAGE_CHANGE"),
        BIND(_list, LanguageScrollController::ChangeLanguage, _currentIndex));
}

void LanguageSelectPop::Open() {
    if (IsShown()) return;
    const Ref<engine::ScrollView> view = scrollController->CachedScrollRect();
    // Scrolling stays off until the popup has finished opening. The list then starts from its top,
    // which is position 1.
    view->SetEnabled(false);
    Show([view] {
        view->SetEnabled(true);
        view->SetVerticalPosition(1);
    });
    scrollController->LoadData();
}

}  // namespace SW
