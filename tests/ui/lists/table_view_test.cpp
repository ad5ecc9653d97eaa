/*
 * Checks a list that shows many rows with few cells, where each row's number in the data is also
 * its extent. Tests fill the list, move its scroll offset or position, step frames so that the
 * cells can follow, and then compare the live cells with the expected rows. ExpectViewCovered
 * recomputes the layout from the data alone, which makes it an independent check after jumps,
 * refills and reordering.
 */
#include <algorithm>
#include <vector>

#include "base/random.h"
#include "support/driving/number_list.h"
#include "support/fixtures/engine_test.h"

namespace {

using support::NumberCell;
using support::NumberList;
using testing::ElementsAre;

class TableView : public support::EngineTest {
protected:
    template <class Member>
    auto Cells(Member member) {
        // The member may be a field or a method, as std::invoke takes both. Decaying the result
        // type stores copies, so the values do not change when the cells are reused.
        std::vector<std::decay_t<std::invoke_result_t<Member, NumberCell&>>> values;
        for (const auto& cell : list.LiveCells()) values.push_back(std::invoke(member, *cell.As<NumberCell>()));
        return values;
    }
    std::vector<int> Indices() { return Cells(&NumberCell::_dataIndex); }

    // Every row in view has a cell that shows it, where the whole layout would put it.
    void ExpectViewCovered() {
        // The content moves up for a vertical list and left for a horizontal one, so only the
        // horizontal offset needs its sign turned.
        const float viewStart = list._isVertical ? list.Scrolled().y : -list.Scrolled().x;
        float start = 0;
        for (int row = 0; row < std::ssize(list._tableData); ++row) {
            const int extent = list._tableData[row];
            // Both comparisons are strict: a row that merely touches an edge of the view needs no
            // cell.
            if (start + extent > viewStart && start < viewStart + NumberList::kViewLength) {
                const auto cell = std::ranges::find(list.LiveCells(), row, [](auto& live) { return live->_dataIndex; });
                ASSERT_NE(cell, list.LiveCells().end()) << "row " << row;
                ASSERT_EQ(cell->As<NumberCell>()->shown, extent);
                ASSERT_NEAR(list._isVertical ? -(*cell)->Top().y : (*cell)->Left().x, start, 0.01f) << "row " << row;
            }
            // The 4 is the gap between rows, so rows of 100 start at 0, 104 and 208.
            start += extent + 4;
        }
    }

    NumberList& list = NumberList::Make();
};

TEST_F(TableView, LaysRowsOutInsideThePadding) {
    list._padding = {.top = 10, .bottom = 6};
    list.Fill(3, {100});
    // 10 above, three rows of 100, two gaps of 4 and 6 below make 324.
    EXPECT_EQ(list.CachedScrollRect()->content->Size().y, 324);
    EXPECT_THAT(Cells(&NumberCell::Top), ElementsAre(Vec2(0, -10), Vec2(0, -114), Vec2(0, -218)));
}

TEST_F(TableView, MakesOnlyTheCellsOfTheBandAndHidesThosePastTheData) {
    list.Fill(10, {100});
    EXPECT_THAT(Indices(), ElementsAre(0, 1, 2, 3, 4, 5));
    list.Fill(3, {100, 101});
    list.RefreshContent(100);
    list.SelectContent(1);
    list.RefreshContentList();
    // The three extents alternate, 100, 101, 100. The six cells from the longer list stay alive,
    // and the spare ones are inactive and show 0.
    EXPECT_THAT(Cells(&NumberCell::shown), ElementsAre(100, 101, 100, 0, 0, 0));
    EXPECT_THAT(Cells(&NumberCell::IsActiveAndEnabled), ElementsAre(true, true, true, false, false, false));
    // RefreshContent goes by value: rows 0 and 2 hold 100 and have one refresh more than the
    // others.
    EXPECT_THAT(Cells(&NumberCell::refreshes), ElementsAre(2, 1, 2, 1, 1, 1));
    EXPECT_THAT(Cells(&NumberCell::isSelected), ElementsAre(false, true, false, false, false, false));
}

TEST_F(TableView, TenThousandRowsNeedNoMoreCellsThanThirty) {
    std::vector<std::size_t> cellCounts;
    for (const int rows : {30, 10'000}) {
        NumberList& scrolled = NumberList::Make();
        scrolled.visibleRectPadding = {.top = 160, .bottom = 160};
        scrolled.Fill(rows, {96, 160, 120});
        for (const float direction : {1.0f, -1.0f}) {
            // Three frames of 43 move 129 for each row, while a row takes 129.3 on average with
            // its gap. Each direction thus crosses nearly the whole content, for either row count.
            for (int frame = 0; frame < rows * 3; ++frame) {
                scrolled.Scrolled().y += 43 * direction;
                Step();
            }
        }
        cellCounts.push_back(scrolled.LiveCells().size());
    }
    EXPECT_EQ(cellCounts[0], cellCounts[1]);
    EXPECT_LE(cellCounts[1], 8U);
}

TEST_F(TableView, AResortedListStaysOnItsLayout) {
    list.Fill(20, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60, 200, 200, 200, 200, 200, 200, 200, 200, 200, 200});
    Step();
    list.Scrolled().y = 700;
    Step();
    // The total length stays the same, but the rows under the offset change: at 700 the view began
    // in row 10, which started at 640, and now begins in row 3, which starts at 612.
    std::ranges::reverse(list._tableData);
    list.UpdateContents();
    ExpectViewCovered();
    list.Scrolled().y = 0;
    Step();
    ExpectViewCovered();
}

TEST_F(TableView, TheViewStaysCoveredThroughJumpsOvershootsAndRefills) {
    base::Random random;
    random.Seed(7);
    const Ref<engine::ScrollView> view = list.CachedScrollRect();
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Every eighth round refills without a jump, so the new data meets the old scroll offset.
        // The fixed seed makes a failing round repeatable.
        if (round % 4 == 0) list.Fill(random.Range(0, 60), {random.Range(30, 250), random.Range(30, 250), 90});
        // Positions below 0 and above 1 lie beyond the ends of the content.
        if (round % 8 != 0) view->SetVerticalPosition(random.Range(-0.5f, 1.5f));
        Step(random.Range(1, 40));
        if (!list.LiveCells().empty()) ExpectViewCovered();
    }
    EXPECT_LE(list.LiveCells().size(), 16U);
}

TEST_F(TableView, RunsSidewaysWithALayerForEachCell) {
    list._isVertical = list.CachedScrollRect()->vertical = false;
    list._useLayer = true;
    list._layerBase = [] { return Ref(engine::NewObject("Layer")); };
    list.Fill(40, {100, 150});
    for (const float position : {0.0f, 0.6f, 1.0f, 0.1f}) {
        list.CachedScrollRect()->SetHorizontalPosition(position);
        Step();
        ExpectViewCovered();
    }
    // The children of the content are the layers here, and a layer with two cells or none would
    // fail.
    for (const Ref<Object>& layer : list.CachedScrollRect()->content->Children()) EXPECT_EQ(layer->ChildCount(), 1);
}

TEST_F(TableView, ALoopingListWrapsAtBothEnds) {
    list._loopScroll = true;
    list.CachedScrollRect()->limits = engine::ScrollView::Limits::None;
    list.Fill(8, {100});
    Step();
    // Row 7 comes into view above row 0. Rows are 104 apart, so 420 below is just past the start
    // of row 4 at 416, and rows 0 and 1 follow row 7.
    list.Scrolled().y = -10;
    Step();
    EXPECT_THAT(Indices(), ElementsAre(7, 0, 1, 2, 3, 4));
    list.Scrolled().y = 420;
    Step();
    EXPECT_THAT(Indices(), ElementsAre(4, 5, 6, 7, 0, 1));
}

}  // namespace
