// Building trees of objects so that every reference is filled before anything wakes, and templates by path.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {

// Runs `builder`; the components it adds wake afterwards, in the order they were added. Builds may nest.
void Build(const std::function<void()>& builder);

// A template makes a new top-level object, inside a Build, and returns it.
using Template = std::function<Ref<Object>()>;

// Replaces any earlier template at the path; an empty one removes it.
void RegisterTemplate(std::string path, Template make);
// Empty when none is registered.
Template FindTemplate(std::string_view path);

// A new copy, which is under its parent by the time it wakes. Absent for a missing template.
Ref<Object> Instantiate(const Template& make, Ref<Object> parent = {});
Ref<Object> Instantiate(std::string_view path, Ref<Object> parent = {});

// As above, giving the T on the copy's top object.
template <class T, class Source>
Ref<T> Instantiate(const Source& source, Ref<Object> parent = {}) {
    const Ref<Object> copy = Instantiate(source, parent);
    return copy ? copy->Get<T>() : Ref<T>();
}

// The template of a builder function that returns its main component.
template <class Builder>
Template TemplateOf(Builder builder) {
    return [builder] {
        auto&& component = builder();
        return Ref(Ref(component)->Owner());
    };
}

}  // namespace engine
