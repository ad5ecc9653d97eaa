/*
 * Multiplies a tint and an opacity into every vertex colour of a built mesh.
 */
#include "engine/draw/meshes/material.h"

namespace engine {

void Surface::ModifyMesh(Mesh& mesh) {
    base::Color shade = base::kWhite;
    float opacity = 1;
    // The overrides come second, so they replace the material's values: opacity 0.5 there and 0.8
    // here gives 0.8, not 0.4.
    for (const Material* source : {material.get(), &overrides}) {
        if (!source) continue;
        if (source->colors.contains(Material::kTint)) shade = source->colors.at(Material::kTint);
        if (source->numbers.contains(Material::kOpacity)) opacity = source->numbers.at(Material::kOpacity);
    }
    shade.a *= opacity;
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color * shade;
}

}  // namespace engine
