// The base of lists and their cells.
#pragma once

#include <string>

#include "frame/behaviour/common_behaviour.h"

class ViewController : public SW::CommonBehaviour {
public:
    // An object is its own layout rectangle.
    Object& CachedRectTransform() const { return Owner(); }

    virtual std::string Title() const { return {}; }
    virtual void SetTitle(const std::string& /*title*/) {}
};
