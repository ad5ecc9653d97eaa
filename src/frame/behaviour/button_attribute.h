// Describes a button that an inspection tool may offer for a component's method. The game itself never reads it.
#pragma once

#include <string>
#include <utility>

#include "frame/vocabulary.h"

namespace SW {

struct ButtonAttribute {
    // `boundMethod` comes from BIND; without a label the button shows the method's name.
    explicit ButtonAttribute(Action boundMethod, std::string label = {}, bool onlyWhilePlaying = false)
        : method(std::move(boundMethod)),
          methodName(method.Name().substr(method.Name().rfind(':') + 1)),
          labelName(label.empty() ? methodName : std::move(label)),
          playOnly(onlyWhilePlaying) {}

    bool shouldDraw(bool isPlaying = true) const { return !playOnly || isPlaying; }
    const Action& GetMethod() const { return method; }

    Action method;
    std::string methodName;
    std::string labelName;
    bool playOnly;
};

}  // namespace SW
