// A recycling list whose rows are their own extents, in a view 520 long.
#pragma once

#include "ui/lists/table_view_controller.h"

namespace support {

// A number is both the content of a row and its length, so a test can tell from the value shown
// which row a cell has and where it should lie. The cells record what the list asks of them:
// content, refreshes and selection.
struct NumberCell : TableViewCell<int> {
    void UpdateContent(const int& item) override { shown = item; }
    void DisableContent() override { shown = 0; }
    void RefreshContent() override { ++refreshes; }
    void SelectContent(int index) override { isSelected = index == _dataIndex; }

    int shown = 0;
    int refreshes = 0;
    bool isSelected = false;
};

struct NumberList : TableViewController<int> {
    static constexpr float kViewLength = 520;

    // Builds the view, its content and the list on one new object, which the returned reference
    // does not own.
    static NumberList& Make() {
        // Anchors and pivot are the same corner, so the content's position is its offset from
        // there.
        const engine::Placement atStart{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}};
        Object& object = engine::NewObject("List", {.size = Vec2(kViewLength)});
        object.Add<engine::ScrollView>().content = object.AddChild("Content", atStart);
        auto& list = object.Add<NumberList>();
        // The placement is captured by copy because the list keeps this factory after Make
        // returns.
        list._cellBase = [atStart] { return Ref(engine::NewObject("Cell", atStart).Add<NumberCell>().Owner()); };
        return list;
    }

    // Repeats the pattern over that many rows.
    void Fill(int rows, const std::vector<int>& pattern) {
        // Five rows of {100, 50} become 100, 50, 100, 50, 100. The pattern must not be empty
        // unless there are no rows.
        _tableData.clear();
        for (int row = 0; row < rows; ++row) _tableData.push_back(pattern[row % pattern.size()]);
        UpdateContents();
    }

    // A reference, so that assigning to it scrolls the list.
    Vec2& Scrolled() { return CachedScrollRect()->content->placement.position; }
    float CellHeightAtIndex(int index) override { return static_cast<float>(_tableData.at(index)); }
    float CellWidthAtIndex(int index) override { return CellHeightAtIndex(index); }
};

}  // namespace support
