/*
 * Keeps templates by path in a global and makes copies of them inside a Build, so that a copy
 * wakes only after it has been attached to its parent.
 */
#include "engine/core/build.h"

#include <map>

#include "engine/core/globals.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Templates {
    // The transparent comparison lets FindTemplate search with a string_view without making a
    // string.
    std::map<std::string, Template, std::less<>> byPath;
};

}  // namespace

void Build(const std::function<void()>& builder) {
    World::Current().Build(builder);
}

void RegisterTemplate(std::string path, Template make) {
    Global<Templates>().byPath[std::move(path)] = std::move(make);
}

Template FindTemplate(std::string_view path) {
    const auto& templates = Global<Templates>().byPath;
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}

Ref<Object> Instantiate(const Template& make, Ref<Object> parent) {
    // FindTemplate's empty result for an unknown path ends here, as an absent object.
    if (!make) return {};
    Ref<Object> copy;
    Build([&] {
        copy = make();
        if (copy && parent) copy->SetParent(parent);
    });
    return copy;
}

Ref<Object> Instantiate(std::string_view path, Ref<Object> parent) {
    return Instantiate(FindTemplate(path), parent);
}

}  // namespace engine
