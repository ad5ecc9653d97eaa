// What popups and sliding panels offer their scene. Both are implemented by components.
#pragma once

#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class Canvas;
}

struct IPopUpBase {
    virtual ~IPopUpBase() = default;
};

struct IPopUp : IPopUpBase {
    // By default every canvas on and below the popup's object, and no objects that follow the popup camera.
    virtual std::vector<Ref<engine::Canvas>> canvas() const;
    virtual std::vector<Ref<Object>> cameraDependencyObjectList() const { return {}; }
    // Join and leave the current scene's popup stack; without a scene they do nothing.
    virtual void AddPopUpIInterface();
    virtual void RemovePopUpIInterface();
    // The back key sends false to the newest popup.
    virtual void ClosePopUp(bool isUnconditional) = 0;
};

struct IAppearDisappearBase {
    virtual ~IAppearDisappearBase() = default;
};

struct IAppearDisappearObject : IAppearDisappearBase {
    virtual float DurationTime() const = 0;
    // Join and leave the current scene's list; without a scene they do nothing.
    virtual void AddInterface();
    virtual void RemoveInterface();
    virtual void DisAppear(bool isUnconditional) = 0;
};
