// The persistent UI cameras, the binding of a canvas to one of them, and the letterbox.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/canvas/canvas.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"

namespace SW {

enum class UICameraType { DefaultCamera, PopUpCamera };

enum class Cameralayer { None, Default, PopUp };

class CameraManager : public DontDestroyOnLoadObject<CameraManager> {
public:
    static constexpr float _baseScreenOrtho = 6.4f;

    // Half the view's height at which the reference width just fits: a narrower screen shows more height.
    static float HalfHeightFor(Vec2 screenSize);
    static std::optional<std::string_view> GetCameraLayerName(Cameralayer layer);
    static int GetCameraLayerIndex(Cameralayer layer);

    void RefreshCameraSize();
    Ref<engine::Camera> GetCamera(UICameraType type) const;
    Ref<engine::Camera> DefaultUICamera() const { return _defaultCamera; }
    Ref<engine::Camera> PopUpUICamera() const { return _popUpCamera; }
    // Popups dim what is behind them instead of blurring it, so the popup camera is never switched on.
    void SetBlur(bool /*enable*/) {}
    bool IsEnblePopupCamera() const { return _isBlur; }

    void OnFirstFrame() override;

    Ref<engine::Camera> _defaultCamera;
    Ref<engine::Camera> _popUpCamera;
    Signal<bool> EnablePopUpCameraCallback;

private:
    bool _isBlur = false;
};

// Without a camera manager the canvas keeps its camera.
class CanvasCamera : public CommonBehaviour {
public:
    void SetCanvasCamera(UICameraType cameraType);
    void EnablePopUpCamera(bool enable) { SetCanvasCamera(enable ? UICameraType::PopUpCamera : _cameraType); }

    void OnWake() override;

    // Whether it follows the switch to the popup camera.
    bool _isChangeCamera = false;
    UICameraType _cameraType = UICameraType::DefaultCamera;

private:
    Ref<engine::Canvas> _canvas;
};

// The host draws the bars around the screen, which leaves this nothing to check.
class LetterBox : public DontDestroyOnLoadObject<LetterBox> {
public:
    void CheckResolution() {}

    bool _isActive = true;
};

}  // namespace SW
