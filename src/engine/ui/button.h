// A control that reports clicks. It is hit through any graphic on its object or below it.
#pragma once

#include "base/signal.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    base::Signal<> clicked;

    std::string HandlerName() const override { return NameOfListener(clicked); }
    void OnClick(Pointer&) override {
        if (IsInteractable()) clicked();
    }
};

}  // namespace engine
