// Asks the player to rate the game in the store.
#pragma once

#include <string_view>

#include "engine/animation/skeleton.h"
#include "ui/controls/press_lock.h"
#include "ui/popup/popup.h"

namespace SW {

class RateAppPopupUI : public CreatedPopup<RateAppPopupUI> {
public:
    static constexpr std::string_view RESOURCES_PATH = "UI/RateAppPopup/RateAppPopupUI";

    void Open();
    void OnClickRateApp();
    // Stores nothing, so the player is asked again.
    void OnClickClose() { Hide(); }

    Ref<engine::Skeleton> _character;

private:
    PressLock _oneTimeRate;
};

Ref<RateAppPopupUI> BuildRateAppPopup();

}  // namespace SW
