/*
 * Each frame, every touch is placed in the world, announced to the touch callbacks and then turned
 * into calls on objects. A finger that landed on the UI reaches no object. Otherwise the object
 * under it gets Down or Move and joins the finger's list in _inputDownObjectList. That list is how
 * an object still hears of the finger after it has slid away, and it is emptied when the finger
 * lifts. _type decides whether a call goes to the registered receiver or to the object's
 * components.
 */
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

// Null without a camera manager. InputCheck uses the result untested, so OnFrame tests it before
// handling any touch.
Ref<engine::Camera> TouchCamera() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    return cameras ? cameras->DefaultUICamera() : nullptr;
}

}  // namespace

Ref<GameModeInputManager> GameModeInputManager::Instance() {
    return Global<SceneInputManager>().instance;
}

void GameModeInputManager::OnWake() {
    if (Instance()) return Owner().DestroyNow();
    Global<SceneInputManager>().instance = this;
}

// Each map takes the receiver only if it offers that map's interface, so one with just Down and Up
// lands in two of the five.
void GameModeInputManager::AddInputObject(Ref<Object> obj, Receiver inputbase) {
    if (!obj) return;
    AddInputDown(*obj, inputbase);
    AddInputUp(*obj, inputbase);
    AddInputMove(*obj, inputbase);
    AddInputNotHitMove(*obj, inputbase);
    AddInputPressOutFocus(*obj, inputbase);
}

void GameModeInputManager::RemoveInputObject(Ref<Object> obj, Receiver inputbase) {
    if (!obj) return;
    RemoveInputDown(*obj, inputbase);
    RemoveInputUp(*obj, inputbase);
    RemoveInputMove(*obj, inputbase);
    RemoveInputNotHitMove(*obj, inputbase);
    RemoveInputPressOutFocus(*obj, inputbase);
}

void GameModeInputManager::OnFrame() {
    if (!TouchCamera()) return;
    for (const engine::Touch& touch : Global<engine::Input>().Touches()) {
        // Decided only at landing and before InputCheck reads it, so a finger that slides off a
        // button still touches nothing until it lands again.
        if (touch.phase == TouchPhase::Began) NoteWhetherOnUi(touch);
        InputCheck(touch.fingerId, touch.position, touch.phase);
    }
}

void GameModeInputManager::NoteWhetherOnUi(const engine::Touch& touch) {
    if (!touch.isLaneKey && Global<engine::PointerRouter>().IsOverUi(touch.fingerId)) {
        _fingersOnUi.insert(touch.fingerId);
    } else {
        // Finger ids come back for later touches, so an old mark has to go.
        _fingersOnUi.erase(touch.fingerId);
    }
}

// The callbacks run before the UI test, so they also hear of fingers on buttons. A lift needs no
// hit test: it goes to whatever the finger has been on.
void GameModeInputManager::InputCheck(int index, Vec2 pos, TouchPhase touchPhase) {
    const Vec2 worldPos = TouchCamera()->ScreenToWorld(pos);
    _touchCallback(index, touchPhase, worldPos);
    ForgetHiddenObjects(index);
    if (touchPhase == TouchPhase::Ended || touchPhase == TouchPhase::Cancelled) return SendInputUpMessage(index);
    if (_fingersOnUi.contains(index)) return;

    const bool began = touchPhase == TouchPhase::Began;
    // A finger that lands on A and slides to B gives A Down and B Move. Over empty space both get
    // NotHitMove and PressOutFocus, and on lifting both get Up. A landing on nothing sends
    // nothing.
    if (const Ref<Object> hit = HitTest(worldPos)) {
        SendInputCallback(hit, began ? InputTyep::Down : InputTyep::Move, worldPos);
        AddInputObject(index, hit);
    } else if (!began) {
        SendInputNotHitCallback(index, worldPos);
        SendPressOutFocusCallback(index, worldPos);
    }
}

// A note that has gone back to its pool comes out as another, whose hold this finger's lift must not end.
void GameModeInputManager::ForgetHiddenObjects(int index) {
    const auto touched = _inputDownObjectList.find(index);
    if (touched == _inputDownObjectList.end()) return;
    std::erase_if(touched->second, [](const Ref<Object>& obj) { return !obj || !obj->IsActiveInHierarchy(); });
}

// The ray starts at the touch's x and y and at the camera's depth.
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
    // A finger resting on an object comes here every frame; without this test the object would get
    // one Up for each of them.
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

// The operation's parameter types and the arguments' types must match exactly, since Args is
// deduced from both.
template <class Interface, class... Args>
void GameModeInputManager::Send(const Object& obj, const ReceiverMap<Interface>& receivers,
                                void (Interface::*operation)(Args...), Args... args) const {
    if (_type == InputCallbackType::SendMessage) {
        for (const auto& component : obj.Components()) {
            if (auto* receiver = dynamic_cast<Interface*>(component.get())) (receiver->*operation)(args...);
        }
    } else if (Interface* receiver = receivers.Find(obj)) {
        (receiver->*operation)(args...);
    }
}

// The position is dropped for Up and PressOutFocus, which take none; this is why
// SendInputUpMessage can pass an empty one.
void GameModeInputManager::SendInputCallback(Ref<Object> obj, InputTyep type, Vec2 pos) {
    if (!obj) return;
    switch (type) {
        case InputTyep::None:
            return;
        case InputTyep::Down:
            return Send(*obj, _inputDown, &IObjectInputDown::InputDown, pos);
        case InputTyep::Up:
            return Send(*obj, _inputUp, &IObjectInputUp::InputUp);
        case InputTyep::Move:
            return Send(*obj, _inputMove, &IObjectInputMove::InputMove, pos);
        case InputTyep::NotHitMove:
            return Send(*obj, _inputNotHitMove, &IObjectInputNotHitMove::InputNotHitMove, pos);
        case InputTyep::PressOutFocus:
            return Send(*obj, _inputPressOutFocus, &IObjectInputPressOutFocus::InputPressOutFocus);
    }
}

// Finger 0 adds the owner twice but it is listed once, so each of the two fingers sends it a
// single Up.
void GameModeInputManager::TestInput() {
    for (const int finger : {0, 0, 1}) AddInputObject(finger, Owner());
    for (const int finger : {0, 1}) SendInputUpMessage(finger);
}

void GameModeInputManager::InputUp() {
    CommonLog::Log("InputUp");
}

}  // namespace SW
