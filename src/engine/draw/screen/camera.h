// An orthographic view of the world, centred on its object.
#pragma once

#include "base/maths.h"
#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/draw/screen/screen.h"

namespace engine {

// A scene needs none: without a main camera the world is seen as a new camera at the origin would see it.
class Camera : public Component {
public:
    // Half the view's height, in world units.
    float halfHeight = screen::kHeight / screen::kPixelsPerUnit / 2;
    base::Color background = base::kBlack;
    // The world is drawn through the main camera. The others only convert points.
    bool isMain = true;

    // The most recently enabled of the main cameras.
    static base::Ref<Camera> Main();

    // How the world is drawn now.
    static base::Affine MainView();

    static float Aspect() { return screen::kSize.x / screen::kSize.y; }
    base::Affine WorldToScreen() const;
    base::Vec2 WorldToScreen(base::Vec2 point) const { return WorldToScreen()(point); }
    base::Vec2 ScreenToWorld(base::Vec2 point) const { return WorldToScreen().Inverse()(point); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
