#include "ui/screen/camera_manager.h"

#include <array>

namespace SW {
namespace {

constexpr float kReferenceAspect = 0.5625f;
// An object layer's number is its place here.
constexpr std::array<std::string_view, 3> CameraLayer{"", "DefaultCameraLayer", "PopUpCameraLayer"};

}  // namespace

float CameraManager::HalfHeightFor(Vec2 screenSize) {
    const float aspect = screenSize.x / screenSize.y;
    return aspect < kReferenceAspect ? _baseScreenOrtho * (kReferenceAspect / aspect) : _baseScreenOrtho;
}

std::optional<std::string_view> CameraManager::GetCameraLayerName(Cameralayer layer) {
    const auto index = static_cast<std::size_t>(layer);
    return index < CameraLayer.size() ? std::optional(CameraLayer[index]) : std::nullopt;
}

int CameraManager::GetCameraLayerIndex(Cameralayer layer) {
    return GetCameraLayerName(layer) ? static_cast<int>(layer) : 0;
}

void CameraManager::RefreshCameraSize() {
    _defaultCamera->halfHeight = HalfHeightFor(engine::screen::kSize);
}

Ref<engine::Camera> CameraManager::GetCamera(UICameraType type) const {
    if (type == UICameraType::PopUpCamera) return _popUpCamera;
    return type == UICameraType::DefaultCamera ? _defaultCamera : nullptr;
}

void CameraManager::OnFirstFrame() {
    RefreshCameraSize();
    if (_popUpCamera) _popUpCamera->Owner().SetActive(false);
}

void CanvasCamera::SetCanvasCamera(UICameraType cameraType) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (_canvas && manager) _canvas->camera = manager->GetCamera(cameraType);
}

void CanvasCamera::OnWake() {
    _canvas = Owner().Get<engine::Canvas>();
    SetCanvasCamera(_cameraType);
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!_isChangeCamera || !manager) return;
    EnablePopUpCamera(manager->IsEnblePopupCamera());
    manager->EnablePopUpCameraCallback.Add(BIND(this, CanvasCamera::EnablePopUpCamera));
}

}  // namespace SW
