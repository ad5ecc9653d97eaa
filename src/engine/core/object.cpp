/*
 * Keeps the scene tree in order: who owns an object, whether it is active, and how it goes away. A
 * parent owns its children through `_children`, so moving, reordering and removing all hand a
 * unique_ptr on through TakeOut. A change of switch or parent ends in RefreshActivity, which
 * settles the flags of the whole subtree before any component is told. Destruction runs in stages
 * over all the objects at once and leaves the memory in the World's `_remains`, which
 * DestroyDoomed empties later.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {
namespace {

// The item must be in the list, as the search result is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T* item) {
    const auto place = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*place);
    owners.erase(place);
    return taken;
}

}  // namespace

Object& NewObject(std::string name, const Placement& placement) {
    return SceneRoot().AddChild(std::move(name), placement);
}

void Object::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

// `_activeInHierarchy` caches the own switch combined with the parent's state. If the result is
// unchanged, the subtree cannot change either: switching off an object under a hidden parent
// compares false with false and returns.
void Object::RefreshActivity() {
    if (_activeInHierarchy == (_active && !_dying && _parent && _parent->_activeInHierarchy)) return;
    InheritActivity();
    // The list is shared by nested calls, so that showing and hiding allocates nothing.
    auto& affected = World::Current()._activityChanges;
    // A nested call works behind this one's entries: if the outer call filled 0 to 4, the nested
    // one starts at 5 and cuts back to 5.
    const std::size_t first = affected.size();
    CollectComponents(true, affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) {
        // Indexed afresh each time, since a nested call may grow and move the list.
        if (Component* component = affected[i].Get()) component->Reconcile();
    }
    affected.resize(first);
}

// Top-down: each child reads its parent's flag, which must be set already.
void Object::InheritActivity() {
    _activeInHierarchy = _active && !_dying && _parent && _parent->_activeInHierarchy;
    for (const auto& child : _children) child->InheritActivity();
}

Object& Object::AddChild(std::string childName, const Placement& childPlacement) {
    Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(childName)));
    child._parent = this;
    // Right without a refresh, because a new object is switched on and not dying.
    child._activeInHierarchy = _activeInHierarchy;
    child.placement = childPlacement;
    // Copied once; a later change of the parent's layer does not reach the child.
    child.layer = layer;
    return child;
}

Ref<Object> Object::Parent() const {
    return _parent == &SceneRoot() ? nullptr : _parent;
}

void Object::SetParent(Ref<Object> parent) {
    Object& next = parent ? *parent : SceneRoot();
    if (&next == _parent || _dying) return;
    // Walks up from the new parent before anything is changed. With A over B over C, putting A
    // under C visits C, B, then A, and throws with the tree intact.
    for (const Object* above = &next; above; above = above->_parent) {
        if (above == this) throw std::logic_error("\"" + name + "\" cannot be put under itself");
    }
    next._children.push_back(LeaveParent());
    _parent = &next;
    RefreshActivity();
}

// Needs a parent. The caller receives the only owner, and `_parent` stays null until it is set
// again.
std::unique_ptr<Object> Object::LeaveParent() {
    return TakeOut(std::exchange(_parent, nullptr)->_children, this);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

// The first child of a matching name decides, with no second try: of two children called "Panel",
// only the first is searched for "Title". Inactive children are found too.
Ref<Object> Object::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref(*child) : child->Find(path.substr(slash + 1));
    }
    return {};
}

void Object::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    std::unique_ptr<Object> self = TakeOut(siblings, this);
    // The count is read after the object was taken out. In A, B, C, moving A to index 5 clamps to
    // 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void Object::MoveToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

void Object::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._owner = this;
    attached._hooks = hooks;
    // Last, since it may wake the component, whose hooks can then use the owner.
    attached.Reconcile();
}

void Object::Detach(Component& component) {
    component.Finish();
    component.Expire();
    World::Current()._remains.push_back(TakeOut(_components, &component));
}

std::vector<Ref<Component>> Object::ComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<Component>> found;
    CollectComponents(includeInactive, found);
    return found;
}

// Own components come first, then each child's subtree in order. Without `includeInactive` only
// the switches of descendants are tested, not that of the starting object.
void Object::CollectComponents(bool includeInactive, std::vector<Ref<Component>>& found) const {
    for (const auto& component : _components) found.emplace_back(*component);
    for (const auto& child : _children) {
        if (includeInactive || child->_active) child->CollectComponents(includeInactive, found);
    }
}

// Only queued. Asking twice is harmless, as DestroyTogether takes an object once.
void Object::Destroy() {
    World::Current()._doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    Object* self = this;
    DestroyTogether({&self, 1});
}

void Object::DestroyTogether(std::span<Object* const> objects) {
    std::vector<Object*> dying;
    for (Object* object : objects) {
        // Drops duplicates and objects already being destroyed by an outer call. All are marked
        // before the first hook runs.
        if (object->IsAlive() && !std::exchange(object->_dying, true)) dying.push_back(object);
    }
    for (Object* object : dying) object->RefreshActivity();
    for (Object* object : dying) {
        for (const Ref<Component>& component : object->ComponentsInChildren(true)) {
            // An earlier Finish may have removed this component, hence the test.
            if (component) component->Finish();
        }
    }
    for (Object* object : dying) {
        object->ExpireTree();
        // If a parent and its child are both listed, the parent may be parked first with the child
        // inside. Taking the child out still works, because `_remains` keeps the parent's memory.
        World::Current()._remains.push_back(object->LeaveParent());
    }
}

void Object::ExpireTree() {
    Expire();
    for (const auto& component : _components) component->Expire();
    for (const auto& child : _children) child->ExpireTree();
}

}  // namespace engine
