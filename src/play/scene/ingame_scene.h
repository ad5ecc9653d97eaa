// The controller of the scene in which one song is played: it loads the run and serves the scene's own controls.
#pragma once

#include <vector>

#include "frame/scenes/scene_base.h"
#include "ui/controls/common_toggle.h"
#include "ui/movers/appear_disappear_move_object.h"

namespace SW {

class IngameMenu;
namespace Mode::Guitar {
class GuitarGameMode;
}

class IngameScene : public SceneBase {
public:
    IngameScene() : SceneBase("Ingame", SceneType::Ingame) {}

    // Absent in any other scene.
    static Ref<IngameScene> Find();

    void OnClickStart();
    void OnClickUnPause();
    void OnClickAutoPlay(bool active);
    void OnClickGameExit();
    void DisAppearAction() {}
    // Gives back the AP that this load of the scene cost, if it cost one. Nothing is saved.
    void RefundAp();

    void EscapeInput() override {}
    void OnWake() override;
    void OnFirstFrame() override;
    void OnForeground() override;

    Ref<Mode::Guitar::GuitarGameMode> _gameMode;
    Ref<IngameMenu> _menu;
    // With a canvas group, which is clear until the run starts.
    Ref<Object> _scoreDisplay;
    // Only for developers.
    Ref<UI::CommonToggle> _autoPlayToggle;
    // They slide in once the scene has faded in.
    std::vector<Ref<AppearDisappearMoveObject>> _appearDisappearMoveObject;

private:
    Routine Reveal();

    bool _isApSpent = false;
};

}  // namespace SW
