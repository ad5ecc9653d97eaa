// A control that a click switches on and off, and groups of them in which one is on at a time.
#pragma once

#include <vector>

#include "base/signal.h"
#include "engine/ui/control.h"

namespace engine {

class ToggleGroup;

class Toggle : public Control {
public:
    // Active exactly while the toggle is on.
    Ref<Object> mark;
    base::Signal<bool> changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Switch(on, true); }
    // Raises nothing; for the first state, too.
    void SetOnQuietly(bool on) { Switch(on, false); }

    Ref<ToggleGroup> Group() const { return _group; }
    void SetGroup(Ref<ToggleGroup> group);

    std::string HandlerName() const override { return NameOfListener(changed); }
    void OnEnable() override;
    void OnClick(Pointer& pointer) override;

private:
    friend class ToggleGroup;
    void Switch(bool on, bool raise);
    void Store(bool on, bool raise);

    Ref<ToggleGroup> _group;
    bool _on = false;
};

class ToggleGroup : public Component {
public:
    // Whether the toggle that is on may be switched off, leaving none.
    bool allowNone = false;

    // Switches every other member off.
    void Choose(const Toggle& chosen, bool raise = true);
    Ref<Toggle> Chosen() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _members;
};

}  // namespace engine
