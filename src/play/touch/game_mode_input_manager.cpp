#include "play/touch/game_mode_input_manager.h"

#include <algorithm>

#include "engine/collision/collider.h"
#include "engine/ui/pointer_router.h"
#include "frame/logging/common_log.h"
#include "ui/screen/camera_manager.h"

namespace SW {
namespace {

using engine::TouchPhase;

constexpr float kRayLength = 100;

struct SceneInputManager {
    Ref<GameModeInputManager> instance;
};

Ref<engine::Camera> TouchCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? cameras->DefaultUICamera() : nullptr;
}

template <class Interface>
using ReceiverMap = std::unordered_map<std::uint64_t, Ref<Interface>>;

template <class Interface>
void AddReceiver(ReceiverMap<Interface>& map, const Object& obj, Ref<IObjectInputBase> receiver) {
    if (const Ref<Interface> offered = receiver.As<Interface>()) map.try_emplace(obj.InstanceId(), offered);
}

template <class Interface>
void RemoveReceiver(ReceiverMap<Interface>& map, const Object& obj, Ref<IObjectInputBase> receiver) {
    if (receiver.As<Interface>()) map.erase(obj.InstanceId());
}

}  // namespace

Ref<GameModeInputManager> GameModeInputManager::Instance() {
    return Global<SceneInputManager>().instance;
}

void GameModeInputManager::OnWake() {
    if (Instance()) return Owner().DestroyNow();
    Global<SceneInputManager>().instance = this;
}

void GameModeInputManager::AddInputObject(Ref<Object> obj, Ref<IObjectInputBase> inputbase) {
    if (obj) std::apply([&](auto&... maps) { (AddReceiver(maps, *obj, inputbase), ...); }, _receivers);
}

void GameModeInputManager::RemoveInputObject(Ref<Object> obj, Ref<IObjectInputBase> inputbase) {
    if (obj) std::apply([&](auto&... maps) { (RemoveReceiver(maps, *obj, inputbase), ...); }, _receivers);
}

void GameModeInputManager::OnFrame() {
    if (!TouchCamera()) return;
    for (const engine::Touch& touch : Global<engine::Input>().Touches()) {
        if (touch.phase == TouchPhase::Began) NoteWhetherOnUi(touch);
        InputCheck(touch.fingerId, touch.position, touch.phase);
    }
}

void GameModeInputManager::NoteWhetherOnUi(const engine::Touch& touch) {
    if (!touch.isLaneKey && Global<engine::PointerRouter>().IsOverUi(touch.fingerId)) {
        _fingersOnUi.insert(touch.fingerId);
    } else {
        _fingersOnUi.erase(touch.fingerId);
    }
}

void GameModeInputManager::InputCheck(int index, Vec2 pos, TouchPhase touchPhase) {
    const Vec2 worldPos = TouchCamera()->ScreenToWorld(pos);
    _touchCallback(index, touchPhase, worldPos);
    if (touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Cancelled) return SendInputUpMessage(index);
    if (_fingersOnUi.contains(index)) return;

    const bool began = touchPhase == TouchPhase::Began;
    if (const Ref<Object> hit = HitTest(worldPos)) {
        SendInputCallback(hit, began ? InputTyep::Down : InputTyep::Move, worldPos);
        AddInputObject(index, hit);
    } else if (!began) {
        SendInputNotHitCallback(index, worldPos);
        SendPressOutFocusCallback(index, worldPos);
    }
}

Ref<Object> GameModeInputManager::HitTest(Vec2 worldPos) const {
    const Ref<engine::Collider> collider =
        _inputCheckRay
            ? engine::ColliderAlongRay({worldPos, TouchCamera()->Owner().WorldZ()}, kRayLength, kInputObjectLayer)
            : engine::ColliderAt(worldPos, kInputObjectLayer);
    return collider ? Ref(collider->Owner()) : nullptr;
}

void GameModeInputManager::AddInputObject(int index, Ref<Object> obj) {
    if (!obj) return;
    auto& touched = _inputDownObjectList[index];
    if (std::ranges::find(touched, obj) == touched.end()) touched.push_back(obj);
}

void GameModeInputManager::SendInputUpMessage(int index) {
    SendToTouched(index, InputTyep::Up, {});
    if (const auto touched = _inputDownObjectList.find(index); touched != _inputDownObjectList.end()) {
        touched->second.clear();
    }
}

void GameModeInputManager::SendToTouched(int index, InputTyep type, Vec2 pos) {
    const auto touched = _inputDownObjectList.find(index);
    if (touched == _inputDownObjectList.end()) return;
    for (const Ref<Object>& obj : touched->second) SendInputCallback(obj, type, pos);
}

template <class Interface, class... Args>
void GameModeInputManager::Send(const Object& obj, void (Interface::*operation)(Args...), Args... args) {
    if (_type == InputCallbackType::SendMessage) {
        for (const auto& component : obj.Components()) {
            if (auto* receiver = dynamic_cast<Interface*>(component.get())) (receiver->*operation)(args...);
        }
        return;
    }
    const auto& receivers = std::get<Receivers<Interface>>(_receivers);
    const auto found = receivers.find(obj.InstanceId());
    if (found != receivers.end() && found->second) (found->second.Get()->*operation)(args...);
}

void GameModeInputManager::SendInputCallback(Ref<Object> obj, InputTyep type, Vec2 pos) {
    if (!obj) return;
    switch (type) {
        case InputTyep::None:
            return;
        case InputTyep::Down:
            return Send(*obj, &IObjectInputDown::InputDown, pos);
        case InputTyep::Up:
            return Send(*obj, &IObjectInputUp::InputUp);
        case InputTyep::Move:
            return Send(*obj, &IObjectInputMove::InputMove, pos);
        case InputTyep::NotHitMove:
            return Send(*obj, &IObjectInputNotHitMove::InputNotHitMove, pos);
        case InputTyep::PressOutFocus:
            return Send(*obj, &IObjectInputPressOutFocus::InputPressOutFocus);
    }
}

void GameModeInputManager::TestInput() {
    for (const int finger : {0, 0, 1}) AddInputObject(finger, Owner());
    for (const int finger : {0, 1}) SendInputUpMessage(finger);
}

void GameModeInputManager::InputUp() {
    CommonLog::Log("InputUp");
}

}  // namespace SW
