// A short list of languages that asks, and then reloads the current scene. No control opens it.
#pragma once

#include "data/language/language_type.h"
#include "lobby/navigation/find_in_scene.h"
#include "ui/lists/table_view_controller.h"
#include "ui/popup/popup.h"

namespace SW {

// Its rows are language numbers.
class LanguageScrollController : public TableViewController<int> {
public:
    static Ref<LanguageScrollController> Instance() { return FindInScene<LanguageScrollController>(); }

    void LoadData();
    // Unlike the options' popup, it keeps the font and tells no listener.
    void ChangeLanguage(LanguageType language);
    float CellHeightAtIndex(int /*index*/) override { return _baseheight; }

    float _baseheight = 100;
};

class LanguageScrollItem : public TableViewCell<int> {
public:
    void UpdateContent(const int& language) override;
    void OnClickLanguage();

    Ref<LanguageScrollController> _list;
    Ref<UI::CommonText> _languageText;
    Color _selectColor, _defaultColor;

private:
    LanguageType _currentIndex{};
};

class LanguageSelectPop : public Popup {
public:
    void Open();
    void Close() { Hide(); }
    void OnClickClose() { Close(); }

    Ref<LanguageScrollController> scrollController;
};

// Closed, on a canvas of its own.
Ref<LanguageSelectPop> BuildLanguageSelectPop();

}  // namespace SW
