// The base of everything that is drawn. Meshes are built anew for each drawn frame, so fields may simply be assigned.
#pragma once

#include "base/maths.h"
#include "engine/core/component.h"
#include "engine/draw/meshes/mesh.h"
#include "engine/draw/meshes/tintable.h"

namespace engine {

struct Sorted;

// Under a canvas, graphics are drawn in tree order and their unit is the screen pixel. Elsewhere they are part of the
// world, ordered by the nearest SortingGroup. A disabled graphic is neither drawn nor hit.
class Graphic : public Component, public Tintable {
public:
    base::Color color;
    // Multiplied in after the mesh effects: for a pressed look or a cross-fade that must leave `color` alone.
    base::Color tint;
    Blend blend = Blend::Normal;
    // Whether its rectangle catches the pointer, however transparent it is.
    bool hitTarget = true;

    base::Color GetColor() const override { return color; }
    void SetColor(base::Color value) override { color = value; }

    // Appends what is to be drawn, with `color` applied.
    virtual void BuildMesh(Mesh& mesh) = 0;
    // Called before BuildMesh with the map from the object's own space to real pixels of the window.
    virtual void PrepareFor(const base::Affine& /*toDevice*/) {}
    // The area that it occupies in the object's own space: by default the object's rectangle.
    virtual base::Rect LocalBounds() const;
    // The size that its content would like, in the object's own units.
    virtual base::Vec2 PreferredSize() const { return {0, 0}; }
    // Its own place in the sorting order; null when it takes that of its canvas or group.
    virtual const Sorted* OwnSorting(bool /*onCanvas*/) const { return nullptr; }
};

}  // namespace engine
