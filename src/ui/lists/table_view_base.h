// The layout and recycling of a list, whatever its rows hold. Lists derive from TableViewController<T>.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/build.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "ui/lists/table_view_cell.h"

// It sits on the object of a scroll view and keeps only as many cells as cover the visible band. The content and the
// cells are anchored to the top edge (the left one in a horizontal list), and the content starts at position 0.
class TableViewBase : public ViewController {
public:
    bool _isVertical = true;
    // Rows wrap round at both ends, as far as the scroll view lets the content go.
    bool _loopScroll = false;
    // Each live cell lives under a layer object of its own, made by _layerBase under the content.
    bool _useLayer = false;
    engine::Template _layerBase;
    engine::Margins _padding;
    float _spacingWidth = 4;
    float _spacingHeight = 4;
    // Makes an object with a TableViewCell<T>.
    engine::Template _cellBase;
    // How far the band reaches beyond the view; at least the tallest row.
    engine::Margins visibleRectPadding;

    // A row's extent plus the spacing must be above 0.
    virtual float CellHeightAtIndex(int /*index*/) { return 0; }
    virtual float CellWidthAtIndex(int /*index*/) { return 0; }

    // After every change of the data.
    void UpdateContents();
    // These reach every live cell.
    virtual void InitializeList();
    virtual void RefreshContentList();
    // This reaches those that show a row.
    virtual void SelectContent(int selectIndex);
    // Restacks the live cells of a vertical list from the top.
    void InitializePosition();

    Ref<engine::ScrollView> CachedScrollRect() { return GetComponentCache<engine::ScrollView>(); }
    // In layout order.
    const std::vector<Ref<TableViewCellBase>>& LiveCells() const { return _cells; }

    void OnFirstFrame() override;

protected:
    bool IsRow(int index) const { return index >= 0 && index < RowCount(); }

private:
    using Cell = TableViewCellBase;

    // A stretch of the scroll axis, in distances from the content's start.
    struct Span {
        float start = 0, end = 0;
    };

    virtual int RowCount() const = 0;
    virtual void ShowRow(Cell& cell, int index) = 0;

    float Spacing() const { return _isVertical ? _spacingHeight : _spacingWidth; }
    float Extent(int index) { return _isVertical ? CellHeightAtIndex(index) : CellWidthAtIndex(index); }
    float RowStart(int index);
    Span SpanOf(const Cell& cell) const;
    float Across(const Cell& cell) const;
    void PlaceStart(Cell& cell, float start, float across) const;
    void PlaceEnd(Cell& cell, float end, float across) const;

    void UpdateContentSize();
    void UpdateVisibleRect();
    std::optional<int> FirstRowInBand();
    void RebindCells();
    void AlignWithLayout(const Cell& reference);

    Ref<Cell> CreateCellForIndex(int index);
    void UpdateCellForIndex(Cell& cell, int index);
    void SortIntoLayers() const;

    void OnScrollPosChanged(Vec2 position);
    void ReuseCells(bool towardsEnd);
    bool MoveFirstToEnd();
    bool MoveLastToFront();
    void BindAfterLast(Ref<Cell> spare);
    void BindBeforeFirst(Ref<Cell> spare);
    void FillVisibleRectWithCells();

    Span _view, _visibleRect;
    std::vector<Ref<Object>> _layerList;
    std::vector<Ref<Cell>> _cells;
    Vec2 prevScrollPos{0, 0};
};
