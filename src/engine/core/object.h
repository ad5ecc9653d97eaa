// A node of the scene tree: a name, a place, components and children.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "base/ref.h"
#include "engine/core/component.h"

namespace engine {

using base::Ref;

// Where an object's rectangle sits in its parent's; y is up. Anchors and pivot are fractions of a rectangle.
// World objects need none of this: under a parent without a size, `position` is simply the local position.
struct Placement {
    base::Vec2 anchorMin{0.5f, 0.5f};
    base::Vec2 anchorMax{0.5f, 0.5f};
    base::Vec2 pivot{0.5f, 0.5f};
    // Of the pivot, from the anchors.
    base::Vec2 position{0, 0};
    // Added to the span of the anchors; with both anchors on one point it is the whole size.
    base::Vec2 size{0, 0};
};

class Object final : public base::Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    std::string name;
    std::string tag;
    int layer = 0;
    Placement placement;
    float localZ = 0;
    base::Vec3 localScale{1, 1, 1};
    // Degrees, counter-clockwise about z. The picture is flat, so x and y only foreshorten it.
    base::Vec3 localAngles{0, 0, 0};

    // Activity. Hooks run inside the call, children included.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The tree. Later children draw over earlier ones. A top-level object has no parent.
    Object& AddChild(std::string childName, const Placement& childPlacement = {});
    Ref<Object> Parent() const;
    // Keeps the local values. An absent parent makes the object top-level.
    void SetParent(Ref<Object> parent);
    void SetParentKeepingWorld(Ref<Object> parent);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }
    // A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    // A descendant by a path of names, "Panel/Title".
    Ref<Object> Find(std::string_view path) const;
    void SetSiblingIndex(int index);
    void MoveToFront();
    void MoveToBack() { SetSiblingIndex(0); }

    // Components. Outside a Build, one added to an active object wakes inside the call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }
    // T may be any base class or interface of a component.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return {match, component->GetLifetime()};
        }
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    // These three begin with the object itself.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (const Ref<Component>& component : ComponentsInChildren(includeInactive)) {
            if (const Ref<T> match = component.As<T>()) found.push_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        const auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? Ref<T>() : all.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The rectangle, in the object's own space, whose origin is the pivot.
    base::Vec2 Size() const;
    void SetSize(base::Vec2 size);
    base::Rect LocalRect() const;

    // Of the pivot, from the parent's pivot.
    base::Vec3 LocalPosition() const;
    void SetLocalPosition(base::Vec3 position);
    base::Vec3 WorldPosition() const;
    void SetWorldPosition(base::Vec3 position);
    float WorldZ() const;
    base::Vec3 WorldAngles() const;
    void SetWorldAngles(base::Vec3 angles);
    base::Vec3 WorldScale() const;
    base::Affine LocalToParent() const;
    base::Affine LocalToWorld() const;

    // At the end of the frame, with its components and children.
    void Destroy();
    // Gone for everyone at once; the memory lasts until the end of the frame, so a running call may finish.
    void DestroyNow();
    // As DestroyNow, with all of them still reachable from each other's OnDisable and OnDestroy.
    static void DestroyTogether(std::span<Object* const> objects);
    // A top-level object so marked outlives scene loads.
    void KeepAcrossScenes() { _persistent = true; }
    bool IsKeptAcrossScenes() const { return _persistent; }

private:
    friend class Component;
    friend class World;

    void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    void Detach(Component& component);
    std::unique_ptr<Object> LeaveParent();
    std::vector<Ref<Component>> ComponentsInChildren(bool includeInactive) const;
    void CollectComponents(bool includeInactive, std::vector<Ref<Component>>& found) const;
    void RefreshActivity();
    void InheritActivity();
    void ExpireTree();
    base::Vec2 AnchorSpan() const;
    base::Vec2 AnchorPoint() const;

    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _persistent = false;
    bool _dying = false;
};

// A new top-level object of the active scene.
Object& NewObject(std::string name, const Placement& placement = {});

// The invisible parent of all top-level objects, to walk or search the whole tree.
Object& SceneRoot();

}  // namespace engine
