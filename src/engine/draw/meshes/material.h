// Named values that change how a graphic looks, shared between graphics or set for one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/draw/meshes/mesh.h"

namespace engine {

// Any name may be stored; drawing reads these two.
struct Material {
    static constexpr const char* kTint = "tint";
    static constexpr const char* kOpacity = "opacity";

    std::map<std::string, float> numbers;
    std::map<std::string, base::Color> colors;
};

// Gives the graphic on its object a material.
class Surface : public Component, public MeshEffect {
public:
    // Null is the plain look.
    std::shared_ptr<Material> material;
    // For this graphic alone; they hold over the material's values.
    Material overrides;

    void ModifyMesh(Mesh& mesh) override;
};

}  // namespace engine
