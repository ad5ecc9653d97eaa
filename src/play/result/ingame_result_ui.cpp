#include "play/result/ingame_result_ui.h"

namespace SW {

void IngameResultUI::Open(Mode::Guitar::GameModeType, int, const IngameResultValues&) {
    Owner().SetActive(true);
}

Ref<IngameResultUI> BuildIngameResultUI() {
    Object& screen = engine::NewObject("IngameResultUI");
    screen.SetActive(false);
    return screen.Add<IngameResultUI>();
}

}  // namespace SW
