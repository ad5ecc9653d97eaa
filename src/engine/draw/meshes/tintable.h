// The one colour interface of graphics and canvas groups, for whatever fades or tints an object.
#pragma once

#include "base/maths.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;

    virtual base::Color GetColor() const = 0;
    virtual void SetColor(base::Color value) = 0;
    float GetAlpha() const { return GetColor().a; }
    void SetAlpha(float value) { SetColor(GetColor().WithAlpha(value)); }
};

}  // namespace engine
