// Turns the frame's touches into calls on the touchable objects of the in-game scene.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/input/input.h"
#include "frame/behaviour/common_behaviour.h"
#include "play/touch/input_interfaces.h"
#include "play/touch/receiver_map.h"

namespace SW {

// The finger, its phase and its place in the world.
using TouchCallback = Callback<int, engine::TouchPhase, Vec2>;

class GameModeInputManager : public CommonBehaviour, public IObjectInputUp {
public:
    using Receiver = Ref<IObjectInputBase>;
    enum class InputTyep { None, Down, Up, Move, NotHitMove, PressOutFocus };
    // Interface calls the object's registered receiver; SendMessage calls each of its components that has the
    // operation.
    enum class InputCallbackType { Interface, SendMessage };

    // Colliders on any other layer are never touched.
    static constexpr int kInputObjectLayer = 10;

    // The scene's manager, if it has one.
    static Ref<GameModeInputManager> Instance();

    // For each operation that the receiver offers. An object keeps its first receiver.
    void AddInputObject(Ref<Object> obj, Receiver inputbase);
    void RemoveInputObject(Ref<Object> obj, Receiver inputbase);
    void AddInputDown(const Object& obj, Receiver inputbase) { _inputDown.Add(obj, inputbase); }
    void AddInputUp(const Object& obj, Receiver inputbase) { _inputUp.Add(obj, inputbase); }
    void AddInputMove(const Object& obj, Receiver inputbase) { _inputMove.Add(obj, inputbase); }
    void AddInputNotHitMove(const Object& obj, Receiver inputbase) { _inputNotHitMove.Add(obj, inputbase); }
    void AddInputPressOutFocus(const Object& obj, Receiver inputbase) { _inputPressOutFocus.Add(obj, inputbase); }
    void RemoveInputDown(const Object& obj, Receiver inputbase) { _inputDown.Remove(obj, inputbase); }
    void RemoveInputUp(const Object& obj, Receiver inputbase) { _inputUp.Remove(obj, inputbase); }
    void RemoveInputMove(const Object& obj, Receiver inputbase) { _inputMove.Remove(obj, inputbase); }
    void RemoveInputNotHitMove(const Object& obj, Receiver inputbase) { _inputNotHitMove.Remove(obj, inputbase); }
    void RemoveInputPressOutFocus(const Object& obj, Receiver inputbase) { _inputPressOutFocus.Remove(obj, inputbase); }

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
    template <class Interface, class... Args>
    void Send(const Object& obj, const ReceiverMap<Interface>& receivers, void (Interface::*operation)(Args...),
              Args... args) const;
    void SendToTouched(int index, InputTyep type, Vec2 pos);
    void NoteWhetherOnUi(const engine::Touch& touch);
    void ForgetHiddenObjects(int index);
    Ref<Object> HitTest(Vec2 worldPos) const;

    ReceiverMap<IObjectInputDown> _inputDown;
    ReceiverMap<IObjectInputUp> _inputUp;
    ReceiverMap<IObjectInputMove> _inputMove;
    ReceiverMap<IObjectInputNotHitMove> _inputNotHitMove;
    ReceiverMap<IObjectInputPressOutFocus> _inputPressOutFocus;
    // By finger: what it has been on since it landed.
    std::map<int, std::vector<Ref<Object>>> _inputDownObjectList;
    // Those that landed on a button or a blocker; they touch nothing behind it.
    std::set<int> _fingersOnUi;
    Signal<int, engine::TouchPhase, Vec2> _touchCallback;
};

}  // namespace SW
