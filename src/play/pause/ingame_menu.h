// The pause menu of a run: continue, and replay or home after a confirmation. It moves on real time.
#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/draw/images/image.h"
#include "frame/behaviour/common_behaviour.h"
#include "frame/scenes/pop_up.h"
#include "frame/scenes/scene_loader.h"
#include "ui/overlay/fade_in_out.h"

namespace SW {

namespace Mode::Guitar {
class GuitarGameMode;
}

class IngameMenu : public CommonBehaviour, public IPopUp {
public:
    enum class IngameMenuType { None, Continue, Replay, Home, Option };

    // An entry that asks before it acts.
    struct Confirmation {
        Ref<Object> panel;
        // The entry's picture, and its sprites while the panel is open and closed.
        Ref<engine::Image> buttonImage;
        engine::SpriteRef on, off;
        Vec3 place{0};
    };

    // Ignored during a fade, while something else holds the game paused, and once the run has ended: the screen that
    // follows its end would open above the held game, and wait for ever.
    void MenuOpen();
    void MenuClose();
    void ActiveTrue() { MenuOpen(); }
    void ActiveFalse() { MenuClose(); }
    void ClosePopUp(bool /*isUnconditional*/) override { MenuClose(); }

    void ClickContinueBtn() { SelectMenuBtn(IngameMenuType::Continue); }
    void ClickReplayBtn() { SelectMenuBtn(IngameMenuType::Replay); }
    void ClickHomeBtn() { SelectMenuBtn(IngameMenuType::Home); }
    void ClickOptionBtn() { SelectMenuBtn(IngameMenuType::Option); }
    // Costs no AP.
    void ClickReplayOk();
    void ClickReplayCancel() { SelectMenuBtn(IngameMenuType::None); }
    void ClickHomeOk();
    void ClickHomeCancel() { SelectMenuBtn(IngameMenuType::None); }

    void OnWake() override;

    bool _isOpen = false;
    Ref<Mode::Guitar::GuitarGameMode> _gameMode;
    Ref<FadeInOut> _fadeInOut;
    Ref<SceneLoader> _sceneLoader;
    Ref<Object> _buttonBG;
    std::vector<Ref<Object>> _actionGroup;
    Confirmation _replaySelectUI, _homeSelectUI;

    // The slide of one entry, and the step between entries.
    float _menuActionTime = 0.07f;
    float _startoffSetY = -100;
    float _buttonBGTargetTime = 0.3f;
    engine::Ease _buttonBGTweenType = engine::Ease::InQuad;
    float _selectMenuDurationTime = 0.2f;
    float _selectoffSetX = -600;
    engine::Ease tweenType = engine::Ease::Linear;

private:
    void SelectMenuBtn(IngameMenuType type);
    void SlideEntriesIn();
    void ActiveTweenAction(Ref<Object> entry, float durationTime, float delayTime) const;
    void ActiveSelectUI(const Confirmation& confirmation, bool isIn) const;
    void HideAll();

    IngameMenuType _selectMenu = IngameMenuType::None;
    std::vector<Vec3> _entryPlaces;
};

// It is placed active, and hides itself.
Ref<IngameMenu> BuildIngameMenu(Ref<FadeInOut> fade, Ref<SceneLoader> loader);

}  // namespace SW
