/*
 * Exercises the loading block, popups, screen figures and a position tracker in the bare lobby
 * that the fixture builds. Time passes when a test calls Step or StepSeconds, so each check sees
 * locks, time-outs and animations at a known moment. The loading tests work on the one block
 * behind LoadingBlockUI::Instance(), and the popup tests reach into popup fields to read the state
 * that an animation ended in.
 */
#include "base/console.h"
#include "engine/core/time.h"
#include "ui/message/common_ui_system.h"
#include "ui/overlay/loading_block_ui.h"
#include "ui/popup/popup_utility.h"
#include "ui/screen/camera_manager.h"
#include "ui/screen/followers.h"
#include "ui/screen/screen_setter.h"
#include "ui/toolkit/toolkit_fixture.h"

namespace {

using namespace SWUtility::LoadingBlockUtility;
using Overlays = ToolkitTest;

// A condition that cannot come true, so a lock waiting on it ends by other means or not at all.
bool Never() {
    return false;
}

// The flag is set after the wait, so a routine dropped halfway leaves it false. The pointer must
// outlive the routine.
Routine WorkFor(float seconds, bool* finished) {
    co_await Seconds(seconds);
    *finished = true;
}

TEST_F(Overlays, TheBlockStaysUntilEveryLockIsReleased) {
    int changes = 0;
    // One counter serves both callbacks, so the 2 expected below is the sum of locks and releases
    // over both calls.
    LoadingBlockUI::Instance()->OnLock = LoadingBlockUI::Instance()->OnUnlock = [&] { ++changes; };
    Loading(canvas, {[] { return true; }});
    // Never cannot end this wait, so IsLoading() being false shows that a null caller leaves no
    // lock behind.
    Loading(nullptr, {Never});
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(changes, 2);

    bool ready = false, worked = false;
    ui::MakeButton(ui::Group(canvas, "Under"), {});
    Loading(canvas, {[] { return true; }, [&] { return ready; }});
    Loading(canvas, WorkFor(1, &worked));
    // From here WorkFor alone holds the block: at 0.9 s its one second is not over, at 1.1 s it
    // is.
    ready = true;
    StepSeconds(0.9f);
    EXPECT_TRUE(IsLoading());
    // The button made under the block drops out of Buttons() while it is locked and is back once
    // it opens.
    EXPECT_THAT(Buttons(), testing::IsEmpty());
    StepSeconds(0.2f);
    EXPECT_TRUE(worked && !IsLoading());
    EXPECT_THAT(Buttons(), testing::SizeIs(1));
}

TEST_F(Overlays, OnlyTheFirstTimeOutCountsAndItReleasesAll) {
    Loading(canvas, 3, {Never});
    StepSeconds(1);
    // Made at 1 s with a time-out of 1, this would end at 2 s if it counted. The block still holds
    // at 2.9 s and opens at 3.1 s, which is the first call's 3.
    Loading(canvas, 1, {Never});
    StepSeconds(1.9f);
    EXPECT_TRUE(IsLoading());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsLoading());
}

TEST_F(Overlays, ALostCallerOrAThrowingConditionReleasesOnlyItsOwnLock) {
    std::vector<std::string> lines;
    const base::console::Listener listener([&](auto, std::string_view line) { lines.emplace_back(line); });
    bool ready = false, worked = false;
    const Ref<Object> caller = ui::Box();
    Loading(canvas, {[&] { return ready; }});
    Loading(caller, WorkFor(0.1f, &worked));
    Loading(canvas, {[]() -> bool { throw std::runtime_error("broken"); }});
    // Destroyed before any step, so its 0.1 s of work is cut off and worked is still false after
    // 0.5 s.
    caller->Destroy();
    StepSeconds(0.5f);
    // ElementsAre fixes both number and order: the throwing condition reports first, then the lost
    // caller, and nothing else writes a line.
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("Message : broken / StackTrace"),
                                            testing::HasSubstr("gameObject is nullptr.")));
    EXPECT_TRUE(IsLoading() && !worked);
    ready = true;
    Step();
    EXPECT_FALSE(IsLoading());
}

TEST_F(Overlays, TheCommonFrontSkipsTheBlockUntilItHasOne) {
    CommonUISystem::Loading(canvas, 5, {Never});
    EXPECT_FALSE(IsLoading());
    ui::Box()->Add<CommonUISystem>().block = LoadingBlockUI::Instance();
    CommonUISystem::Loading(canvas, 5, {Never});
    EXPECT_TRUE(IsLoading());
    // Neither the condition nor the 5 s time-out has ended the wait by now, so the release comes
    // from this call.
    CommonUISystem::CloseLoading();
    EXPECT_FALSE(IsLoading());
}

// The using-declarations make Show and Hide callable from a test. Order() reads the first canvas,
// so the popup must have one.
struct PlacedSample : SW::Popup {
    using Popup::Hide;
    using Popup::Show;
    int Order() const { return _canvas[0]->sortingOrder; }
};

struct CreatedSample : SW::CreatedPopup<CreatedSample> {
    static constexpr std::string_view RESOURCES_PATH = "UI/Conflict/ConflictUI";
    using Popup::Show;
};

TEST_F(Overlays, ACreatedPopupOpensDuringAPauseAndIsDestroyedByTheBackKey) {
    using namespace SWUtility::PopupUtility;
    engine::RegisterTemplate(std::string(CreatedSample::RESOURCES_PATH), {});
    // An empty template under the right path is not enough to make a popup.
    EXPECT_FALSE(CreatedSample::CreatePopup());
    SW::RegisterPopup(+[] { return ui::PopupFrame<CreatedSample>().popup; });
    EXPECT_FALSE(CreatePopup(PopupType::None));
    const auto popup = CreatePopup<CreatedSample>(PopupType::Conflict);

    // With the scale at 0 the popup still reaches full size in 0.2 s, so its opening does not run
    // on scaled time.
    engine::time::SetScale(0);
    // A maximum of 0 does not mean a clear background: the alpha still ends at 0.6.
    popup->_bgAlphaMaxValue = 0;
    popup->Show();
    StepSeconds(0.2f);
    EXPECT_EQ(popup->_mainUIGroup->localScale.x, 1);
    EXPECT_FLOAT_EQ(popup->_bgImage->color.a, 0.6f);
    EXPECT_THAT(Popups(), testing::ElementsAre("CreatedSample"));
    Game().Back();
    StepSeconds(0.2f);
    EXPECT_FALSE(popup);
}

TEST_F(Overlays, EachOpeningStacksAboveTheRestAndCancelsAPendingClose) {
    const auto first = ui::Hidden(ui::PopupFrame<PlacedSample>().popup);
    const auto second = ui::Hidden(ui::PopupFrame<PlacedSample>().popup);
    first->Show();
    Step();
    second->Show();
    Step();
    EXPECT_EQ(first->Order(), 10);
    EXPECT_EQ(second->Order(), 120);

    int closed = 0;
    first->Hide();
    // Show in the same frame as Hide wins, so first stays open and moves above second, although
    // second was opened later.
    first->Show();
    second->Hide([&] { ++closed; });
    // The second Hide finds a close already under way. One of the two callbacks runs, not both.
    second->Hide([&] { ++closed; });
    StepSeconds(0.3f);
    EXPECT_GT(first->Order(), second->Order());
    EXPECT_TRUE(first->_mainUIGroup->IsActiveInHierarchy());
    EXPECT_FALSE(second->Owner().IsActive());
    EXPECT_EQ(closed, 1);
}

TEST_F(Overlays, ScreenMetrics) {
    EXPECT_FLOAT_EQ(SW::CameraManager::HalfHeightFor({1080, 1920}), 6.4f);
    // The width in view is kept: 6.4 * 1080 / 1920 and 7.8 * 1080 / 2340 both give a half width of
    // 3.6.
    EXPECT_FLOAT_EQ(SW::CameraManager::HalfHeightFor({1080, 2340}), 7.8f);
    EXPECT_FALSE(SW::CameraManager::GetCameraLayerName(SW::Cameralayer{3}));
    const Vec3 point = SW::ScreenSetter::GridToWorld(1, 0);
    EXPECT_FLOAT_EQ(point.x, -2.73f);
    EXPECT_FLOAT_EQ(point.y, 4.4f);
}

TEST_F(Overlays, ATrackerLeavesAFrozenAxisAlone) {
    auto& tracker = ui::Box()->Add<ObjectPositionTracker>();
    tracker.target = ui::Box();
    tracker.target->SetWorldPosition({5, 5, 0});
    tracker.offSet = {1, 1, 0};
    // On x the tracker lands on target plus offset, 5 + 1 = 6. On y the same sum is ignored and it
    // keeps its own 0.
    tracker.freezeY = true;
    Step(10);
    EXPECT_EQ(tracker.Owner().WorldPosition(), Vec3(6, 0, 0));
}

}  // namespace
