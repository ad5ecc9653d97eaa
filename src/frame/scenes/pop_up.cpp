/*
 * Connects popups and sliding panels to the controller of the current scene. Each is wrapped in a
 * reference tied to its component's lifetime, which lets the scene's lists notice entries whose
 * component is gone.
 */
#include "frame/scenes/pop_up.h"

#include "engine/draw/canvas/canvas.h"
#include "frame/scenes/scene_base.h"

namespace {

// The interface lives as long as the component that implements it.
template <class Interface>
Ref<Interface> RefOfInterface(Interface& self) {
    // The interface itself is not tracked, so the lifetime comes from a cross-cast; an implementer
    // that is not a base::Tracked makes it throw.
    return {&self, dynamic_cast<base::Tracked&>(self).GetLifetime()};
}

}  // namespace

std::vector<Ref<engine::Canvas>> IPopUp::canvas() const {
    return dynamic_cast<const Component&>(*this).Owner().GetAllInChildren<engine::Canvas>(true);
}

void IPopUp::AddPopUpIInterface() {
    if (const auto scene = SW::SceneBase::Current()) scene->AddPopUp(RefOfInterface(*this));
}

void IPopUp::RemovePopUpIInterface() {
    if (const auto scene = SW::SceneBase::Current()) scene->RemovePopUp(RefOfInterface(*this));
}

void IAppearDisappearObject::AddInterface() {
    if (const auto scene = SW::SceneBase::Current()) scene->AddAppearDisappear(RefOfInterface(*this));
}

void IAppearDisappearObject::RemoveInterface() {
    if (const auto scene = SW::SceneBase::Current()) scene->RemoveAppearDisappear(RefOfInterface(*this));
}
