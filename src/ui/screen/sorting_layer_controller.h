// Lifts a popup's canvases and renderers, keeping their relative orders, above all that its scene has recorded.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/canvas/canvas.h"
#include "engine/draw/images/sprite_renderer.h"
#include "engine/draw/particles/particles.h"
#include "frame/behaviour/common_behaviour.h"

namespace SW {

class SortingLayerController : public CommonBehaviour {
public:
    static void AddSortingLayerInfo(const Object& obj, int sortingLayerID, int sortingOrder);
    static void RemoveSortingLayerInfo(const Object& obj, int sortingLayerID);

    // For a popup that opens again, perhaps over newer ones. Before the first frame there is nothing to redo.
    void Restack();
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    bool FixLayerAndOrder() const { return _fixLayerAndOrder; }

    void OnFirstFrame() override;
    void OnDestroy() override { Withdraw(); }

    std::string _sortingLayerName = "Forward";
    // Every element keeps its own layer and order, and is only recorded.
    bool _fixLayerAndOrder = false;
    std::vector<Ref<engine::Canvas>> _canvas;
    std::vector<Ref<engine::SpriteRenderer>> _spriteRenderer;
    std::vector<Ref<engine::ParticleEmitter>> _particleSystemRenderer;
    // Anything else in the world is sorted through a group.
    std::vector<Ref<engine::SortingGroup>> _meshRenderer;

private:
    struct Element {
        Ref<Object> object;
        Ref<engine::Sorted> sorted;
        int ownOrder;
    };

    void Withdraw() const;

    std::vector<Element> _elements;
};

}  // namespace SW
