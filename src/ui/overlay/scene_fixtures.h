// The objects that scenes have in common. Call these from a scene's builder.
#pragma once

#include "engine/draw/screen/camera.h"
#include "frame/scenes/scene_loader.h"
#include "ui/overlay/fade_in_out.h"

namespace ui {

// For the title, after the frame object: the camera manager, letterbox, loading block, message box and toast, each on
// an object of its own. On a second visit the new copies destroy themselves, so reach them only through their fronts.
void BuildPersistentObjects();

struct SceneFixtures {
    Ref<engine::Camera> camera;
    Ref<SW::FadeInOut> fade;
    Ref<SW::SceneLoader> loader;
};

// For every scene but the logo. The fade covers the screen and blocks touches until the scene calls FadeIn; the end of
// its fade-out starts the loader.
SceneFixtures BuildSceneFixtures();

}  // namespace ui
