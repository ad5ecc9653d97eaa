// What buttons, toggles and drop-down lists share: they can be switched off, and answer a press at once.
#pragma once

#include <string>

#include "engine/ui/pointer.h"

namespace engine {

// A class that overrides one of the hooks here calls this one's too.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    // While held, `pressTarget` (the own object when absent) shrinks to this; 1 for a backdrop or a whole row.
    float pressScale = 0.95f;
    // Multiplies the colour of the target's graphic while held.
    base::Color pressTint{0.88f, 0.88f, 0.88f, 1};
    Ref<Object> pressTarget;

    bool IsInteractable() const;
    bool IsPressed() const { return static_cast<bool>(_pressedObject); }
    // What a click calls, as "Class::Method"; the object's name when no method is bound.
    virtual std::string HandlerName() const { return Owner().name; }

    void OnPointerDown(Pointer& pointer) override;
    void OnPointerUp(Pointer& pointer) override;
    void OnDisable() override;

protected:
    // The first bound method among a signal's listeners, else the object's name.
    template <class Event>
    std::string NameOfListener(const Event& event) const {
        for (const auto& listener : event.LiveListeners()) {
            if (!listener.Name().empty()) return std::string(listener.Name());
        }
        return Owner().name;
    }

private:
    void ShowReleased();

    Ref<Object> _pressedObject;
    base::Vec3 _restScale{1}, _heldScale{1};
    base::Color _restTint;
};

}  // namespace engine
