// Making a list's cells, and moving them from one end of the band to the other as it scrolls.
#include <algorithm>

#include "ui/lists/table_view_base.h"

void TableViewBase::OnFirstFrame() {
    CachedScrollRect()->changed.Add(BIND(this, TableViewBase::OnScrollPosChanged));
}

Ref<TableViewCellBase> TableViewBase::CreateCellForIndex(int index) {
    const Ref<Object> content = CachedScrollRect()->content;
    const Ref<Cell> cell = engine::Instantiate<Cell>(_cellBase, content);
    cell->Owner().SetActive(true);
    cell->Owner().localZ = 0;
    if (_useLayer && _layerBase) {
        Object& layer = *_layerList.emplace_back(engine::Instantiate(_layerBase, content));
        Vec3 position = layer.LocalPosition();
        position[_isVertical ? 1 : 0] = Extent(0) * -0.5f;
        layer.SetLocalPosition(position);
    }
    UpdateCellForIndex(*cell, index);
    return cell;
}

void TableViewBase::UpdateCellForIndex(Cell& cell, int index) {
    if (_loopScroll && !IsRow(index)) index = index < 0 ? RowCount() - index - 2 : RowCount() - index;
    cell._dataIndex = index;
    if (IsRow(index)) {
        cell.Owner().SetActive(true);
        ShowRow(cell, index);
        _isVertical ? cell.SetHeight(Extent(index)) : cell.SetWidth(Extent(index));
    } else {
        cell.DisableContent();
        cell.Owner().SetActive(false);
    }
    SortIntoLayers();
}

void TableViewBase::SortIntoLayers() const {
    for (std::size_t i = 0; i < std::min(_cells.size(), _layerList.size()); ++i) {
        if (_cells[i]->Owner().Parent() != _layerList[i]) _cells[i]->Owner().SetParent(_layerList[i]);
    }
}

void TableViewBase::OnScrollPosChanged(Vec2 position) {
    UpdateVisibleRect();
    ReuseCells(_isVertical ? position.y < prevScrollPos.y : position.x >= prevScrollPos.x);
    prevScrollPos = position;
}

void TableViewBase::ReuseCells(bool towardsEnd) {
    if (_cells.empty()) return;
    while (towardsEnd ? MoveFirstToEnd() : MoveLastToFront()) {
    }
    FillVisibleRectWithCells();
}

// Both moves say whether the cell had left the band, and moving it got the chain anywhere.
bool TableViewBase::MoveFirstToEnd() {
    if (SpanOf(*_cells.front()).end >= _visibleRect.start) return false;
    const float reached = SpanOf(*_cells.back()).end;
    BindAfterLast(_cells.front());
    return SpanOf(*_cells.back()).end != reached;
}

bool TableViewBase::MoveLastToFront() {
    if (SpanOf(*_cells.back()).start <= _visibleRect.end) return false;
    const float reached = SpanOf(*_cells.front()).start;
    BindBeforeFirst(_cells.back());
    return SpanOf(*_cells.front()).start != reached;
}

// Both bindings take the cell from the other end, or make one when `spare` is absent. The neighbour is measured
// first, as it may be the spare itself.
void TableViewBase::BindAfterLast(Ref<Cell> spare) {
    const int index = _cells.back()->_dataIndex + 1;
    const float start = SpanOf(*_cells.back()).end + Spacing();
    const float across = Across(*_cells.back());
    if (spare) {
        UpdateCellForIndex(*spare, index);
        std::ranges::rotate(_cells, _cells.begin() + 1);
    } else {
        _cells.push_back(CreateCellForIndex(index));
        SortIntoLayers();
    }
    PlaceStart(*_cells.back(), start, across);
    // Hidden cells keep whatever size they had, so a chain that comes back from beyond the data has drifted.
    if (index == 0 && IsRow(index)) AlignWithLayout(*_cells.back());
}

void TableViewBase::BindBeforeFirst(Ref<Cell> spare) {
    const int index = _cells.front()->_dataIndex - 1;
    const float end = SpanOf(*_cells.front()).start - Spacing();
    const float across = Across(*_cells.front());
    if (spare) {
        UpdateCellForIndex(*spare, index);
        std::ranges::rotate(_cells, _cells.end() - 1);
    } else {
        _cells.insert(_cells.begin(), CreateCellForIndex(index));
        SortIntoLayers();
    }
    PlaceEnd(*_cells.front(), end, across);
    if (index == RowCount() - 1 && IsRow(index)) AlignWithLayout(*_cells.front());
}

// A cell is made only when none can be moved into the gap.
void TableViewBase::FillVisibleRectWithCells() {
    if (_cells.empty()) return;
    while (_cells.back()->_dataIndex + 1 < RowCount() && SpanOf(*_cells.back()).end + Spacing() <= _visibleRect.end) {
        if (!MoveFirstToEnd()) BindAfterLast({});
    }
    // Short rows before tall ones need more cells than there are.
    while (IsRow(_cells.front()->_dataIndex - 1) && SpanOf(*_cells.front()).start - Spacing() > _view.start) {
        if (!MoveLastToFront()) BindBeforeFirst({});
    }
}
