/*
 * Gathers the listed canvases and renderers on the first frame, raises them by the highest order
 * of their layer and records each with the current scene. Restack can repeat this later, and
 * destruction withdraws the records.
 */
#include "ui/screen/sorting_layer_controller.h"

#include "frame/scenes/scene_base.h"

namespace SW {

void SortingLayerController::AddSortingLayerInfo(const Object& obj, int sortingLayerID, int sortingOrder) {
    if (const auto scene = SceneBase::Current()) scene->AddSortingLayerAndOrder(obj, sortingLayerID, sortingOrder);
}

void SortingLayerController::RemoveSortingLayerInfo(const Object& obj, int sortingLayerID) {
    if (const auto scene = SceneBase::Current()) scene->RemoveSortingLayerAndOrder(obj, sortingLayerID);
}

void SortingLayerController::OnFirstFrame() {
    const auto collect = [this](const auto& elements) {
        for (const auto& element : elements) {
            // The order is remembered as it was before any lifting, so that restacking does not
            // pile up: own orders 1 and 3 become 11 and 13 over a base of 10, and later 21 and 23
            // over 20.
            if (element) _elements.push_back({element->Owner(), element, element->sortingOrder});
        }
    };
    collect(_canvas);
    collect(_spriteRenderer);
    collect(_particleSystemRenderer);
    collect(_meshRenderer);
    Restack();
}

void SortingLayerController::Restack() {
    // Has to come first: records are removed by the layer an element has now, which the loop below
    // may change, and the old records should not raise the maximum that is read next.
    Withdraw();
    const int layer = engine::sorting_layer::FromName(_sortingLayerName);
    const Ref<SceneBase> scene = SceneBase::Current();
    // With a base of 0 the elements simply get their own orders back.
    const int base = _fixLayerAndOrder || !scene ? 0 : scene->GetMaxSortingOrder(layer);
    for (const auto& [object, sorted, ownOrder] : _elements) {
        if (!sorted) continue;
        if (!_fixLayerAndOrder) sorted->sortingLayer = layer;
        sorted->sortingOrder = base + ownOrder;
        AddSortingLayerInfo(*object, sorted->sortingLayer, sorted->sortingOrder);
    }
}

void SortingLayerController::Withdraw() const {
    for (const Element& element : _elements) {
        if (element.sorted) RemoveSortingLayerInfo(*element.object, element.sorted->sortingLayer);
    }
}

}  // namespace SW
