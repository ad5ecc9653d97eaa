// Recolours the graphic on its object with a gradient. The graphic becomes a plain strip over its own bounds.
#pragma once

#include "engine/animation/gradient.h"
#include "engine/draw/meshes/graphic.h"
#include "frame/vocabulary.h"

namespace SW {

class GradientImage : public Component, public engine::MeshEffect {
public:
    enum class Type { Horizontal, Vertical };
    enum class Blend { Override, Add, Multiply };

    // Both are the own object's when not set.
    Ref<Object> _rectTransform;
    Ref<engine::Graphic> _graphic;
    // The gradient runs left to right, or bottom to top.
    Type GradientType = Type::Horizontal;
    Blend BlendMode = Blend::Multiply;
    // Subtracted from the position in the gradient.
    float Offset = 0;
    engine::Gradient EffectGradient{{{base::kBlack, 0}, {base::kWhite, 1}}};
    // Stored only.
    bool AutoCreateLine = false;

    // Meshes are built anew for each drawn frame, so a change shows without this.
    void RefreshGradient() {}
    Color BlendColor(Color colorA, Color colorB) const;
    // Replaces the mesh with a strip that has a pair of vertices at every key.
    void CreateLine(engine::Mesh& mesh) const;

    void OnWake() override;
    void ModifyMesh(engine::Mesh& mesh) override;
};

}  // namespace SW
