// The base of the cells of a recycling list.
#pragma once

#include "ui/lists/view_controller.h"

// What a cell is, whatever it shows.
class TableViewCellBase : public ViewController {
public:
    // The row it is bound to. Outside the data, the cell is hidden.
    int _dataIndex = 0;

    virtual void Initialize() {}
    // With the selected row; compare it with _dataIndex.
    virtual void SelectContent(int /*index*/) {}
    virtual void RefreshContent() {}
    // Before the cell is hidden.
    virtual void DisableContent() {}

    float Width() const { return Owner().Size().x; }
    float Height() const { return Owner().Size().y; }
    void SetWidth(float width) { Owner().SetSize({width, Height()}); }
    void SetHeight(float height) { Owner().SetSize({Width(), height}); }

    // The anchored position, moved out to the edge. The cell's own scale does not count.
    Vec2 Top() const { return Position() + ToTop(); }
    Vec2 Bottom() const { return Position() + ToBottom(); }
    Vec2 Left() const { return Position() + ToLeft(); }
    Vec2 Right() const { return Position() + ToRight(); }
    void SetTop(Vec2 point) { Position() = point - ToTop(); }
    void SetBottom(Vec2 point) { Position() = point - ToBottom(); }
    void SetLeft(Vec2 point) { Position() = point - ToLeft(); }
    void SetRight(Vec2 point) { Position() = point - ToRight(); }

private:
    Vec2& Position() const { return Owner().placement.position; }
    Vec2 ToTop() const { return {0, Owner().LocalRect().Max().y}; }
    Vec2 ToBottom() const { return {0, Owner().LocalRect().y}; }
    Vec2 ToLeft() const { return {Owner().LocalRect().x, 0}; }
    Vec2 ToRight() const { return {Owner().LocalRect().Max().x, 0}; }
};

template <class T>
class TableViewCell : public TableViewCellBase {
public:
    virtual void UpdateContent(const T& /*itemData*/) {}
};
