// The recycling list. A derived list gives the rows' extents, fills _tableData and calls UpdateContents.
#pragma once

#include <concepts>
#include <vector>

#include "ui/lists/table_view_base.h"

template <class T>
class TableViewController : public TableViewBase {
public:
    std::vector<T> _tableData;

    // Refreshes the live cells that show this element: an equal one, or for a record without equality that very one.
    virtual void RefreshContent(const T& content) {
        for (const Ref<TableViewCellBase>& cell : std::vector(LiveCells())) {
            if (IsRow(cell->_dataIndex) && IsSame(_tableData[cell->_dataIndex], content)) cell->RefreshContent();
        }
    }

private:
    static bool IsSame(const T& a, const T& b) {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return &a == &b;
        }
    }

    int RowCount() const final { return static_cast<int>(_tableData.size()); }
    void ShowRow(TableViewCellBase& cell, int index) final {
        dynamic_cast<TableViewCell<T>&>(cell).UpdateContent(_tableData[index]);
    }
};
