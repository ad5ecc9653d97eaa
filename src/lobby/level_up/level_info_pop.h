// The popup behind the lobby's level widget: the way to the next level, and what that level brings.
#pragma once

#include <vector>

#include "ui/popup/popup.h"

namespace SW {

class LevelInfoPop : public Popup {
public:
    void OpenPop();
    void Close() { Hide(); }
    void OnClickClose() { Close(); }

    Ref<engine::Image> _expGaugeImage;
    Ref<UI::CommonText> _levelText;
    Ref<UI::CommonText> _expText;
    Ref<UI::CommonText> _rewardText;
    // In parallel.
    std::vector<Ref<Object>> _musicTitleSlots;
    std::vector<Ref<UI::CommonText>> _musicTitleTexts;
    Ref<Object> _bottomGroup;
    Ref<Object> _expGroup;
    Ref<Object> _maxLevelDescription;

private:
    void Init();
};

// Places it, closed, in the scene being built.
Ref<LevelInfoPop> BuildLevelInfoPop();

}  // namespace SW
