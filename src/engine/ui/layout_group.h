// Lines an object's active children up in a row or a column.
#pragma once

#include "base/maths.h"
#include "engine/core/object.h"

namespace engine {

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Children keep their own sizes, and are arranged in every frame's late phase.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column };

    LayoutGroup() = default;
    explicit LayoutGroup(Direction along, float gap = 0) : direction(along), spacing(gap) {}

    // A row runs left to right, a column top to bottom.
    Direction direction = Direction::Row;
    bool reversed = false;
    float spacing = 0;
    Margins padding;
    // Where the children sit in the room left over: (0, 0) is bottom left, (1, 1) top right.
    base::Vec2 alignment{0.5f, 0.5f};
    // The object takes the length of its children along the direction.
    bool fitsChildren = false;

    // At once, nested groups first.
    void Arrange();

    void OnLateFrame() override { Arrange(); }
};

// Keeps its object out of the parent's layout: a background or a badge.
class OutsideLayout : public Component {};

}  // namespace engine
