// Setters of material values. Each does nothing when something it needs is missing.
#pragma once

#include <string>

#include "engine/draw/meshes/graphic.h"
#include "engine/draw/meshes/material.h"
#include "frame/vocabulary.h"

namespace SWUtility::MaterialUtility {

inline void SetMaterialValue(engine::Material* material, const std::string& id, float value) {
    if (material) material->numbers[id] = value;
}

inline void SetMaterialValue(engine::Material* material, const std::string& id, Color value) {
    if (material) material->colors[id] = value;
}

// For this renderer alone. The block is left holding all of the renderer's own values.
template <class Value>
void SetMaterialValue(engine::Material* block, Ref<engine::Graphic> renderer, const std::string& id, Value value) {
    if (!block || !renderer) return;
    engine::Material& overrides = renderer->Owner().GetOrAdd<engine::Surface>().overrides;
    SetMaterialValue(&overrides, id, value);
    *block = overrides;
}

}  // namespace SWUtility::MaterialUtility
