/*
 * Lets the player pick a language and applies it only on confirmation. Open copies the current
 * language into the selection, and the toggles change just that copy. OnClickConfirm stores a
 * differing choice and notes it in `_isChange`, by which Close either hides the popup or reloads
 * the lobby.
 */
#include "lobby/language/language_change_popup_ui.h"

#include "data/commands/lobby_play_data.h"
#include "data/language/language_utility.h"
#include "data/options/option_data_manager.h"
#include "frame/scenes/scene_loader.h"
#include "ui/overlay/fade_in_out.h"
#include "ui/text/font_utility.h"

namespace SW {
namespace {

// Takes the language from the options, so the new one must be set there before this runs.
void ReloadLobby() {
    SWUtility::FontUtility::Instance().ClearFont();
    SWUtility::FontUtility::Instance().GetFontResource(OptionDataManager::Instance().LanguageType());
    PlayDataManager::Lobby().ChangeLanguage();
    SceneLoader::Instance()->_useLoadScene = true;
    FadeToScene(SceneType::Lobby);
}

}  // namespace

std::string LanguageName(LanguageType language) {
    // The enum's number is part of the text key: value 1 reads OPTION_TXT_LANG_1.
    return SWUtility::LanguageUtility::GetDescription(base::Format("OPTION_TXT_LANG_{0}", static_cast<int>(language)));
}

void LanguageChangePopupUI::Open() {
    _isChange = false;
    _curSelectedLanguageType = OptionDataManager::Instance().LanguageType();
    for (const ToggleGroupInfo& entry : _toggleGroup) {
        entry._label->SetText(LanguageName(entry._languageType));
        // Set quietly, so that opening does not count as a choice.
        if (entry._languageType == _curSelectedLanguageType) entry._toggle->SetOnQuietly(true);
    }
    Show();
}

void LanguageChangePopupUI::ToggleValueChanged(LanguageType language, bool isOn) {
    if (isOn) _curSelectedLanguageType = language;
}

void LanguageChangePopupUI::OnClickConfirm() {
    if (!IsShown()) return;
    OptionDataManager& options = OptionDataManager::Instance();
    _isChange = _curSelectedLanguageType != options.LanguageType();
    if (_isChange) {
        options.SetLanguageType(_curSelectedLanguageType);
        options.SaveOptionData();
    }
    Close();
}

void LanguageChangePopupUI::Close() {
    // Closing without confirming also ends here, with the flag still false from Open, and the
    // selection is dropped.
    if (!_isChange) return Hide();
    HideIntoFade();
    ReloadLobby();
}

}  // namespace SW
