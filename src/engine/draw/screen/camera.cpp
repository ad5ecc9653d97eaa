/*
 * Keeps the enabled cameras in one global list and maps the world to the screen through the first
 * that is marked as main. OnEnable puts a camera at the front and OnDisable takes it out, so the
 * first match is the newest.
 */
#include "engine/draw/screen/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/globals.h"
#include "engine/core/object.h"

namespace engine {
namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> newestFirst;
};

}  // namespace

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Global<EnabledCameras>().newestFirst) {
        if (camera && camera->isMain) return camera;
    }
    return {};
}

base::Affine Camera::MainView() {
    const Ref<Camera> main = Main();
    return main ? main->WorldToScreen() : screen::kFromWorld;
}

base::Affine Camera::WorldToScreen() const {
    // On a screen 1000 pixels high, a halfHeight of 5 gives 100 pixels to a unit. The width shown
    // follows from the screen's shape.
    const float scale = screen::kSize.y / 2 / halfHeight;
    return {{scale, 0}, {0, scale}, screen::kRect.Center() - Owner().LocalToWorld().origin * scale};
}

void Camera::OnEnable() {
    auto& cameras = Global<EnabledCameras>().newestFirst;
    cameras.emplace(cameras.begin(), this);
}

void Camera::OnDisable() {
    std::erase(Global<EnabledCameras>().newestFirst, Ref(this));
}

}  // namespace engine
