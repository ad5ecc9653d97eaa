// A list's geometry, and building it for new data.
#include "ui/lists/table_view_base.h"

#include <algorithm>

// Adds up the extents of all earlier rows on every call. With padding 10, extents of 50 and
// spacing 4, row 2 starts at 118. Passing RowCount() gives the end of the last row plus one
// spacing.
float TableViewBase::RowStart(int index) {
    float start = _isVertical ? _padding.top : _padding.left;
    for (int row = 0; row < index; ++row) start += Extent(row) + Spacing();
    return start;
}

// Positions have y up while distances grow downwards, hence the signs: a top edge at y -118 is a
// start of 118.
TableViewBase::Span TableViewBase::SpanOf(const Cell& cell) const {
    return _isVertical ? Span{-cell.Top().y, -cell.Bottom().y} : Span{cell.Left().x, cell.Right().x};
}

float TableViewBase::Across(const Cell& cell) const {
    return cell.Owner().placement.position[_isVertical ? 0 : 1];
}

void TableViewBase::PlaceStart(Cell& cell, float start, float across) const {
    _isVertical ? cell.SetTop({across, -start}) : cell.SetLeft({start, across});
}

void TableViewBase::PlaceEnd(Cell& cell, float end, float across) const {
    _isVertical ? cell.SetBottom({across, -end}) : cell.SetRight({end, across});
}

void TableViewBase::UpdateContentSize() {
    Object& content = *CachedScrollRect()->content;
    // Takes off the spacing that RowStart counts after the last row; an empty list has none to
    // take off.
    const float rowsEnd = RowStart(RowCount()) - (RowCount() > 0 ? Spacing() : 0);
    content.SetSize(_isVertical ? Vec2(content.Size().x, rowsEnd + _padding.bottom)
                                : Vec2(rowsEnd + _padding.right, content.Size().y));
}

void TableViewBase::UpdateVisibleRect() {
    const Vec2 scrolled = CachedScrollRect()->content->placement.position;
    const Vec2 size = Owner().Size();
    const engine::Margins& beyond = visibleRectPadding;
    // Scrolling on moves the content up, or to the left in a horizontal list. There, an x of -200
    // in a view 500 wide shows 200 to 700.
    _view = _isVertical ? Span{scrolled.y, scrolled.y + size.y} : Span{-scrolled.x, size.x - scrolled.x};
    _visibleRect = _isVertical ? Span{_view.start - beyond.top, _view.end + beyond.bottom}
                               : Span{_view.start - beyond.left, _view.end + beyond.right};
}

std::optional<int> TableViewBase::FirstRowInBand() {
    const auto isInBand = [this](float edge) { return edge >= _visibleRect.start && edge <= _visibleRect.end; };
    float start = RowStart(0);
    for (int row = 0; row < RowCount(); ++row) {
        const float end = start + Extent(row);
        // A row is found by its edges alone, so this relies on visibleRectPadding making the band
        // longer than the tallest row.
        if (isInBand(start) || isInBand(end)) return row;
        start = end + Spacing();
    }
    return std::nullopt;
}

void TableViewBase::UpdateContents() {
    UpdateContentSize();
    UpdateVisibleRect();
    if (!_cells.empty()) {
        RebindCells();
    } else if (const std::optional<int> row = FirstRowInBand()) {
        _cells.push_back(CreateCellForIndex(*row));
        PlaceStart(*_cells.back(), RowStart(*row), 0);
        // Creating the cell sorted the layers before the cell had joined _cells, so it is sorted
        // again here.
        SortIntoLayers();
    }
    FillVisibleRectWithCells();
}

void TableViewBase::RebindCells() {
    const auto showsRow = [this](const Ref<Cell>& cell) { return IsRow(cell->_dataIndex); };
    // With every cell beyond the data, nothing would tie the chain to the layout.
    const bool isAdrift = !_loopScroll && RowCount() > 0 && std::ranges::none_of(_cells, showsRow);
    // The first cell keeps its row and the others are numbered on from it. If cells 8 to 11 remain
    // when the data shrinks to 5 rows, the first takes the first row in the band, or row 4 if
    // there is none.
    UpdateCellForIndex(*_cells.front(),
                       isAdrift ? FirstRowInBand().value_or(RowCount() - 1) : _cells.front()->_dataIndex);
    for (std::size_t i = 1; i < _cells.size(); ++i) {
        const Cell& before = *_cells[i - 1];
        UpdateCellForIndex(*_cells[i], before._dataIndex + 1);
        // Placed after binding, because binding may change the extent, and the edges are measured
        // from the current size.
        PlaceStart(*_cells[i], SpanOf(before).end + Spacing(), Across(before));
    }
    // The rows before the first one shown may have changed their extents.
    if (const auto shown = std::ranges::find_if(_cells, showsRow); shown != _cells.end()) AlignWithLayout(**shown);
}

void TableViewBase::AlignWithLayout(const Cell& reference) {
    // The cells of a looping list may be whole laps away from the layout.
    if (_loopScroll) return;
    // Moves the whole chain by one amount, which keeps its gaps: if row 3 belongs at 172 and
    // stands at 150, every cell moves on by 22.
    const float shift = RowStart(reference._dataIndex) - SpanOf(reference).start;
    for (const Ref<Cell>& cell : _cells) PlaceStart(*cell, SpanOf(*cell).start + shift, Across(*cell));
}

void TableViewBase::InitializePosition() {
    if (!_isVertical) return;
    float start = _padding.top;
    for (const Ref<Cell>& cell : _cells) {
        PlaceStart(*cell, start, 0);
        // A cell beyond the data has no extent to ask for, so it counts with the height it has.
        start += (IsRow(cell->_dataIndex) ? Extent(cell->_dataIndex) : cell->Height()) + Spacing();
    }
}

void TableViewBase::InitializeList() {
    // Goes over a copy, so that a cell's handler may change _cells without invalidating the loop.
    for (const Ref<Cell>& cell : std::vector(_cells)) cell->Initialize();
}

void TableViewBase::RefreshContentList() {
    for (const Ref<Cell>& cell : std::vector(_cells)) cell->RefreshContent();
}

void TableViewBase::SelectContent(int selectIndex) {
    for (const Ref<Cell>& cell : std::vector(_cells)) {
        if (IsRow(cell->_dataIndex)) cell->SelectContent(selectIndex);
    }
}
