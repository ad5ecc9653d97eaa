// Turns the frame's touches into calls on the touchable objects of the in-game scene.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "frame/behaviour/common_behaviour.h"
#include "play/touch/input_interfaces.h"

namespace SW {

// The finger, its phase and its place in the world.
using TouchCallback = Callback<int, engine::TouchPhase, Vec2>;

class GameModeInputManager : public CommonBehaviour, public IObjectInputUp {
public:
    enum class InputTyep { None, Down, Up, Move, NotHitMove, PressOutFocus };
    // Interface calls the object's registered receiver; SendMessage calls each of its components that has the
    // operation.
    enum class InputCallbackType { Interface, SendMessage };

    // Colliders on any other layer are never touched.
    static constexpr int kInputObjectLayer = 10;

    // The scene's manager, if it has one.
    static Ref<GameModeInputManager> Instance();

    // For each operation that the receiver offers. An object keeps its first receiver.
    void AddInputObject(Ref<Object> obj, Ref<IObjectInputBase> inputbase);
    void RemoveInputObject(Ref<Object> obj, Ref<IObjectInputBase> inputbase);
    void AddTouchCallback(const TouchCallback& callback) { _touchCallback.Add(callback); }
    void RemoveTouchCallback(const TouchCallback& callback) { _touchCallback.Remove(callback); }

    // One touch of finger `index`, at a screen position.
    void InputCheck(int index, Vec2 pos, engine::TouchPhase touchPhase);
    // Remembers that the finger has been on the object.
    void AddInputObject(int index, Ref<Object> obj);
    void SendInputUpMessage(int index);
    void SendInputNotHitCallback(int index, Vec2 pos) { SendToTouched(index, InputTyep::NotHitMove, pos); }
    void SendPressOutFocusCallback(int index, Vec2 pos) { SendToTouched(index, InputTyep::PressOutFocus, pos); }
    void SendInputCallback(Ref<Object> obj, InputTyep type, Vec2 pos);

    // Developer checks.
    void TestInput();
    bool ValidInputUp() const override { return true; }
    void InputUp() override;

    void OnWake() override;
    void OnFrame() override;

    InputCallbackType _type = InputCallbackType::Interface;
    // Hit-test along a ray from the camera, instead of at a point.
    bool _inputCheckRay = false;

private:
    // By the object's instance id.
    template <class Interface>
    using Receivers = std::unordered_map<std::uint64_t, Ref<Interface>>;

    template <class Interface, class... Args>
    void Send(const Object& obj, void (Interface::*operation)(Args...), Args... args);
    void SendToTouched(int index, InputTyep type, Vec2 pos);
    void NoteWhetherOnUi(const engine::Touch& touch);
    Ref<Object> HitTest(Vec2 worldPos) const;

    std::tuple<Receivers<IObjectInputDown>, Receivers<IObjectInputUp>, Receivers<IObjectInputMove>,
               Receivers<IObjectInputNotHitMove>, Receivers<IObjectInputPressOutFocus>>
        _receivers;
    // By finger: what it has been on since it landed.
    std::map<int, std::vector<Ref<Object>>> _inputDownObjectList;
    // Those that landed on a button or a blocker; they touch nothing behind it.
    std::set<int> _fingersOnUi;
    Signal<int, engine::TouchPhase, Vec2> _touchCallback;
};

}  // namespace SW
