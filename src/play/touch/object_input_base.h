// The base of touchable objects: it ignores every touch, and can register itself with the scene's input manager.
#pragma once

#include "frame/behaviour/common_behaviour.h"
#include "play/touch/input_interfaces.h"

namespace SW {

class ObjectInputBase : public CommonBehaviour,
                        public IObjectInputDown,
                        public IObjectInputUp,
                        public IObjectInputMove,
                        public IObjectInputNotHitMove,
                        public IObjectInputPressOutFocus {
public:
    // When it registers and unregisters; Custom leaves both to the subclass.
    enum class AddRemoveType { Custom, Create_Destroy, Enable_Disable };

    // The object whose collider stands for this receiver.
    virtual Ref<Object> InputObject() const { return Owner(); }

    bool ValidInputDown() const override { return false; }
    void InputDown(Vec2 /*pos*/) override {}
    bool ValidInputUp() const override { return false; }
    void InputUp() override {}
    bool ValidInputMove() const override { return false; }
    void InputMove(Vec2 /*pos*/) override {}
    bool ValidInputNotHitMove() const override { return false; }
    void InputNotHitMove(Vec2 /*pos*/) override {}
    bool ValidInputPressOutFocus() const override { return false; }
    void InputPressOutFocus() override {}

    // Both do nothing in a scene without an input manager.
    void AddInputInterface();
    void RemoveInputInterface();

    void OnWake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    AddRemoveType _type = AddRemoveType::Custom;
};

}  // namespace SW
