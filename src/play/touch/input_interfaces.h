// What a touchable object can be told. Positions are in the world; an operation tests its own validity first.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

class IObjectInputBase {
public:
    virtual ~IObjectInputBase() = default;
};

class IObjectInputDown : public virtual IObjectInputBase {
public:
    virtual bool ValidInputDown() const = 0;
    virtual void InputDown(Vec2 pos) = 0;
};

// A finger that has been on the object lifts, wherever it is by then.
class IObjectInputUp : public virtual IObjectInputBase {
public:
    virtual bool ValidInputUp() const = 0;
    virtual void InputUp() = 0;
};

// Every frame in which a finger rests or moves on the object.
class IObjectInputMove : public virtual IObjectInputBase {
public:
    virtual bool ValidInputMove() const = 0;
    virtual void InputMove(Vec2 pos) = 0;
};

// This and the next come every frame in which a finger that has been on the object is over nothing.
class IObjectInputNotHitMove : public virtual IObjectInputBase {
public:
    virtual bool ValidInputNotHitMove() const = 0;
    virtual void InputNotHitMove(Vec2 pos) = 0;
};

class IObjectInputPressOutFocus : public virtual IObjectInputBase {
public:
    virtual bool ValidInputPressOutFocus() const = 0;
    virtual void InputPressOutFocus() = 0;
};

}  // namespace SW
