#include "ui/overlay/scene_fixtures.h"

#include "ui/layout/layout.h"
#include "ui/message/message_layouts.h"
#include "ui/overlay/loading_block_ui.h"
#include "ui/screen/camera_manager.h"
#include "ui/text/text_effects.h"

namespace ui {
namespace {

Ref<engine::Camera> UiCamera(Object& parent, std::string name) {
    auto& camera = parent.AddChild(std::move(name)).Add<engine::Camera>();
    camera.isMain = false;
    return camera;
}

void BuildCameraManager() {
    Object& object = engine::NewObject("CameraManager");
    auto& manager = object.Add<SW::CameraManager>();
    manager._defaultCamera = UiCamera(object, "DefaultCamera");
    manager._popUpCamera = UiCamera(object, "PopUpCamera");
}

void BuildLoadingBlock() {
    const Ref<Object> canvas = ScreenCanvas("LoadingBlock", theme::kLoadingBlockOrder);
    auto& block = canvas->Add<LoadingBlockUI>();
    const ImageRef overlay = Put(canvas, Stretch(), Hidden(Blocker(theme::kDim.WithAlpha(0.55f))));
    block.objLock = overlay->Owner();

    const CardParts card = Put(overlay, AtCentre(), Card({220, 220, theme::kInk, theme::kPanelRadius, 1}));
    Put(card, AtTop(36), Spinner(104));
    // Set from the left, so that the word stands still while its dots come and go.
    const TextRef caption = Put(card, AtBottomLeft(60, 28), Label("", theme::kDetail.In(theme::kLavender).Left()));
    caption->Owner().Add<SW::LoadingTextCtrl>();
}

}  // namespace

void BuildPersistentObjects() {
    BuildCameraManager();
    engine::NewObject("LetterBox").Add<SW::LetterBox>();
    BuildLoadingBlock();
    BuildMessageBox();
    BuildToast();
}

SceneFixtures BuildSceneFixtures() {
    auto& camera = engine::NewObject("MainCamera").Add<engine::Camera>();
    camera.background = theme::kInk;

    const Ref<Object> canvas = ScreenCanvas("Fade", theme::kFadeOrder);
    auto& loader = canvas->Add<SW::SceneLoader>();
    loader._rayCastImage = Put(canvas, Stretch(), Blocker());

    auto& fade = canvas->Add<SW::FadeInOut>();
    fade._fadeImage = Put(canvas, Stretch(), Blocker(theme::kDim));
    fade._defaultColor = theme::kDim;
    fade._fadeDurationTime = theme::kFadeSeconds;
    fade._fadeOutEnd.Add(BIND(loader, SW::SceneLoader::SceneLoad));
    return {camera, fade, loader};
}

}  // namespace ui
