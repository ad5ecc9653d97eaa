/*
 * Builds the gallery pages for recycling lists, nested scrolling, and touch handling. RowList
 * holds plain row numbers and gives each row its size; its cells are made by a builder function
 * and refilled as they pass from row to row. AddRowList makes a working list, and its callers may
 * still change the spacing, layers or direction before the first frame, when the rows are filled
 * in.
 */
#include "app/gallery/pages.h"
#include "base/text/format.h"
#include "ui/lists/table_view_controller.h"
#include "ui/scrolling/common_scroll_rect.h"
#include "ui/scrolling/drag_check.h"
#include "ui/scrolling/drag_threshold.h"
#include "ui/scrolling/ray_cast_filter.h"
#include "ui/widgets/drop_down_list.h"

namespace app::gallery {

using namespace ui;

namespace {

constexpr Color kRowColors[] = {theme::kTeal, theme::kAmber, theme::kCoral, theme::kViolet};
// The sizes repeat every three rows: rows 0, 1 and 2 take 72, 120 and 88, and row 3 takes 72
// again. The unequal sizes show that the list does not count on a fixed one.
constexpr float kRowExtents[] = {72, 120, 88};
// The drop-down in ListsPage is filled in this order, and ChooseCount uses the option's number as
// the index.
constexpr int kRowCounts[] = {10'000, 30, 3};
constexpr engine::Placement kFromTheLeft{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
constexpr engine::Placement kFromTheTop{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};

Color RowColor(int row) {
    return kRowColors[row % std::size(kRowColors)];
}

class RowCell : public TableViewCell<int> {
public:
    // Runs whenever the cell is given a row, so it has to set everything that depends on the row.
    // Rows count from 0 but are shown from 1: row 9999 reads 10,000.
    void UpdateContent(const int& row) override {
        face->color = RowColor(row);
        number->SetText(base::Format("{0:n0}", row + 1));
    }
    // A cell that is not the chosen one goes back to its row's colour, so the same call marks the
    // new choice and clears the old one.
    void SelectContent(int index) override { face->color = index == _dataIndex ? theme::kInk : RowColor(_dataIndex); }

    ImageRef face;
    TextRef number;
};

class RowList : public TableViewController<int> {
public:
    float CellHeightAtIndex(int index) override { return kRowExtents[index % std::size(kRowExtents)]; }
    // The same sizes serve as widths, so one class works for upright and sideways lists.
    float CellWidthAtIndex(int index) override { return CellHeightAtIndex(index); }

    void Fill(int rows) {
        _tableData.clear();
        for (int row = 0; row < rows; ++row) _tableData.push_back(row);
        UpdateContents();
    }
    void ChooseCount(int option) { Fill(kRowCounts[option]); }
    // Position 1 is the top and 0 the end, as the Top and End buttons use it.
    void Jump(float position) { CachedScrollRect()->SetVerticalPosition(position); }

    // After the page has been laid out.
    void OnFirstFrame() override {
        TableViewController::OnFirstFrame();
        // firstCount is read here and not when the component is added, which gives AddRowList time
        // to set it.
        Invoke(BIND(this, RowList::Fill, firstCount), 0);
    }
    void OnFrame() override {
        // Only the first list on the page is given a status label; for the others this stays null.
        if (status) status->SetText(base::Format("{0} live cells", LiveCells().size()));
    }

    int firstCount = 0;
    TextRef status;
};

RowList& AddRowList(const Column& card, float height, const engine::Placement& fromStart, int rows) {
    const Ref<engine::ScrollView> view = card.Add(Sized(0, height, ScrollArea()));
    view->content->placement = fromStart;
    auto& list = view->Owner().Add<RowList>();
    list.firstCount = rows;
    list._spacingWidth = list._spacingHeight = theme::kSmallGap;
    // Widens the area that counts as visible by the largest row size, 120, so that even the
    // tallest row is ready before it scrolls into view.
    list.visibleRectPadding = All(std::ranges::max(kRowExtents));
    // The placement is copied because cells are made after this function has returned, when the
    // caller's object may be gone. The list is held by reference, as it owns this builder.
    list._cellBase = [&list, fromStart] {
        auto& cell = engine::NewObject("Cell", fromStart).Add<RowCell>();
        cell.face = Put(cell, Stretch(), Rounded(theme::kWhite, theme::kSmallRadius));
        cell.number = Put(cell, Stretch(), Label("", theme::kHeading.In(theme::kWhite)));
        // The index is read at the moment of the tap. Cells are reused for other rows, so an index
        // captured here would soon be out of date.
        MakeButton(cell.face, Tie(cell, [&list, &cell] { list.SelectContent(cell._dataIndex); }));
        return ObjectOf(cell);
    };
    return list;
}

void TurnSideways(engine::ScrollView& view) {
    view.horizontal = true;
    view.vertical = false;
}

// Recycling shuffles a list's cells among their siblings; the layers keep each row drawn over the one before it.
void AddOverlappingList(const Column& card) {
    RowList& list = AddRowList(card, 900, kFromTheTop, 100);
    // Negative spacing makes neighbours overlap by 18: row 0 is 72 high, so row 1 starts at 54.
    list._spacingHeight = -18;
    list._useLayer = true;
    list._layerBase = [] {
        engine::Placement layer = kFromTheTop;
        layer.pivot.y = 0.5f;
        layer.size.y = kRowExtents[0];
        return Ref(engine::NewObject("Layer", layer));
    };
}

void AddPager(const Column& card) {
    constexpr int kLists = 4, kRows = 8;
    constexpr float kListWidth = 250, kListPitch = kListWidth + theme::kGap;
    const auto pager = card.Add(Sized(0, 320, ScrollArea<CommonScrollRect>()));
    TurnSideways(*pager);
    pager->content->placement = kFromTheLeft;
    // There is a gap between lists but none after the last. If the gap were 10, the pitch would be
    // 260 and the width 4 * 260 - 10 = 1030.
    pager->content->placement.size.x = kLists * kListPitch - theme::kGap;
    for (int i = 0; i < kLists; ++i) {
        const auto list =
            Put(pager->content, AtLeft(i * kListPitch).Sized(kListWidth, 320), ScrollArea<CommonScrollRectEx>());
        const Column rows = ScrollingColumn(list, {.gap = theme::kSmallGap});
        for (int row = 1; row <= kRows; ++row) {
            const ImageRef face = rows.Add(Sized(0, 64, Rounded(RowColor(i), theme::kSmallRadius)));
            Put(face, Stretch(), Label(base::Format("{0}.{1}", i + 1, row), theme::kBody.In(theme::kWhite)));
        }
    }
    const TextRef status = card.Add(Label("Swipe across, or up and down", theme::kDetail));
    pager->_onBeginDragCallback.Add(Tie(status, [status] { status->SetText("The pager has the drag"); }));
    pager->_onEndDragCallback.Add(Tie(status, [status] { status->SetText("The pager let go"); }));
}

void AddDragStrip(const Column& card) {
    const ImageRef strip = card.Add(Sized(0, 120, Rounded(theme::kLinen)));
    strip->hitTarget = true;
    const Ref<Object> star = Put(strip, AtCentre(), Icon(art::kStar, 90))->Owner();
    strip->Owner().Add<DragThreshold>().dragThresholdCM = 0.1f;
    auto& check = strip->Owner().Add<SW::DragCheck>();
    // Each call adds to the turn: a rate of 0.5 takes 45 degrees off the angle. The angle builds
    // up during the drag, and the other callback then swings the star back to 0.
    check._rateCallback = [star](float rate) { star->localAngles.z -= 90 * rate; };
    check._dragdoneCallback = [star] { engine::tween::RotateLocal(star, Vec3(0), 0.4f).With(engine::Ease::OutBack); };
}

void AddFilteredButton(const Column& card) {
    constexpr Vec2 kLive{260, 80};
    const ImageRef pad = card.Add(Sized(0, 130, Rounded(theme::kLinen)));
    const ImageRef live = Put(pad, AtCentre().Sized(kLive.x, kLive.y), Rounded(theme::kTeal, theme::kSmallRadius));
    const TextRef count = Put(live, Stretch(), Label("Only here", theme::kBody.In(theme::kWhite)));
    // The count lives inside the action itself, hence mutable, so it starts from 0 whenever the
    // page is built.
    MakeButton(pad, [count, taps = 0]() mutable { count->SetText(base::Format("Taps: {0}", ++taps)); });
    // The button covers the whole pad, while the collider has the size of the teal face. Both use
    // kLive, so that the area that answers a touch is the area that is seen.
    pad->Owner().Add<engine::Collider>(kLive);
    pad->Owner().Add<SW::RayCastFilter>();
}

}  // namespace

void ListsPage(const Column& page) {
    const Column card = Section(page, "Recycling list");
    // This row is added before the list so that it stands above it, but filled afterwards, because
    // the drop-down is bound to the list.
    const Row choice(card, {});
    RowList& list = AddRowList(card, 520, kFromTheTop, kRowCounts[0]);
    std::vector<std::string> counts;
    for (const int count : kRowCounts) counts.push_back(base::Format("{0:n0} rows", count));
    choice.Add(DropDownList(counts, BIND(list, RowList::ChooseCount)));
    list.status = choice.AddGrowing(Label("", theme::kDetail.Right()));
    const Row jumps(card, {});
    jumps.Add(TryButton("Top", BIND(list, RowList::Jump, 1.0f)));
    jumps.Add(TryButton("Middle", BIND(list, RowList::Jump, 0.5f)));
    jumps.Add(TryButton("End", BIND(list, RowList::Jump, 0.0f)));

    RowList& ring = AddRowList(Section(page, "Endless, sideways"), 110, kFromTheLeft, 12);
    // The direction is set in three places that must agree: the placement passed above, this flag,
    // and the scroll view's axes.
    ring._isVertical = false;
    ring._loopScroll = true;
    TurnSideways(*ring.CachedScrollRect());
    // An endless list has no first or last position for the scroll view to stop at.
    ring.CachedScrollRect()->limits = engine::ScrollView::Limits::None;
}

void LayersPage(const Column& page) {
    AddOverlappingList(Section(page, "Overlapping rows, in layers"));
}

void DraggingPage(const Column& page) {
    AddPager(Section(page, "Lists in a pager"));
    AddDragStrip(Section(page, "Drag to turn"));
    AddFilteredButton(Section(page, "Touch filter"));
}

}  // namespace app::gallery
