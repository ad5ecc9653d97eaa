// What the frame object drives: per-frame managers and pause listeners.
#pragma once

#include "frame/vocabulary.h"

namespace SW {

struct ManagerInterfaceBase {
    virtual ~ManagerInterfaceBase() = default;
};
struct ManagerUpdate : virtual ManagerInterfaceBase {
    virtual void OnManagerFrame() = 0;
};
struct ManagerLateUpdate : virtual ManagerInterfaceBase {
    virtual void OnManagerLateFrame() = 0;
};
struct ManagerFixedUpdate : virtual ManagerInterfaceBase {
    virtual void OnManagerFixedStep() = 0;
};

// Registers itself with the frame object, which then calls whichever of the three interfaces the subclass has.
class BaseManager : public base::Tracked {
protected:
    BaseManager();
};

struct IPauseResumeBase {
    virtual ~IPauseResumeBase() = default;
};
struct IPause : virtual IPauseResumeBase {
    virtual void Pause() = 0;
};
struct IUnPause : virtual IPauseResumeBase {
    virtual void UnPause() = 0;
};

}  // namespace SW
