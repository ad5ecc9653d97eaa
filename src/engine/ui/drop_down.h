// A control that shows one of several options and unfolds a list to choose from.
#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/core/build.h"
#include "engine/ui/control.h"

namespace engine {

class DropDown : public Control {
public:
    // Holds, on itself or below, the text that shows the chosen option.
    Ref<Object> caption;
    // Makes the unfolded list, a panel with a LayoutGroup; it hangs from this object and draws over everything.
    Template listTemplate;
    // Makes a row: a Button with a text on it or below it.
    Template rowTemplate;
    base::Signal<int> changed;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    // Clamped to the options; raises `changed` when it differs.
    void SetValue(int value);
    void SetValueQuietly(int value);

    bool IsOpen() const { return static_cast<bool>(_overlay); }
    void Open();
    void Close();

    std::string HandlerName() const override { return NameOfListener(changed); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClick(Pointer& pointer) override;

private:
    void Choose(int value);
    void ShowCaption() const;

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Object> _overlay;
};

}  // namespace engine
