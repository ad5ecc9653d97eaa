// Canvases, which hold the user interface, and the components that fade or clip a part of one.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/draw/canvas/sorting.h"
#include "engine/draw/meshes/tintable.h"
#include "engine/draw/screen/camera.h"

namespace engine {

// The object of an outermost canvas covers the screen: it is 720 x 1280, and scaled so that a unit below it is a screen
// pixel. A disabled canvas hides all that is on it.
class Canvas : public Component, public Sorted {
public:
    // A nested canvas is drawn in its place in the tree unless this is set; then it also escapes the masks above it.
    bool overrideSorting = false;
    // The camera that the canvas stays in front of. It fills the screen wherever that camera is.
    Ref<Camera> camera;

    bool IsOutermost() const;
    // Sizes and scales the object for where it now is in the tree. It happens by itself on enabling and after a move.
    void Fit();

    void OnEnable() override { Fit(); }
    void OnLateFrame() override;

private:
    Ref<Object> _fittedUnder;
    bool _fittedAsOutermost = false;
};

// A new top-level object with a canvas, already of the screen's size.
Canvas& NewCanvas(std::string name, int sortingOrder = 0, int sortingLayer = sorting_layer::kDefault);

// Fades, or takes the pointer from, its object and everything below it.
class CanvasGroup : public Component, public Tintable {
public:
    float alpha = 1;
    // When false, the controls below still catch the pointer but do not react.
    bool interactable = true;
    // When false, the pointer passes through.
    bool blocksPointer = true;

    base::Color GetColor() const override { return base::kWhite.WithAlpha(alpha); }
    void SetColor(base::Color value) override { alpha = value.a; }
};

// Clips its object and everything below it to the object's rectangle, for drawing and the pointer alike.
class RectMask : public Component {};

}  // namespace engine
