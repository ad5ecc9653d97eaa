/*
 * Taps, holds and switches toolkit controls the way a player would and checks callbacks, visible
 * parts and sizes. Handlers add to one click counter, so a refused or doubled click shows as a
 * wrong total. The last two tests tap nothing: they let the layout settle for a frame and measure
 * how texts and boxes share a width.
 */
#include "ui/toolkit/toolkit_fixture.h"

namespace {

class Controls : public ToolkitTest {
protected:
    Ref<SW::UI::CommonButton> NewButton() {
        return ui::Put(canvas, ui::AtCentre(), ui::PrimaryButton("CONFIRM", [this] { ++clicks; })).button;
    }
    int clicks = 0;
};

TEST_F(Controls, TheClickDelayRefusesOnlyQuickRepeats) {
    const auto button = NewButton();
    button->_useClickDelay = true;
    // The third tap comes 0.6 seconds after the accepted one but only 0.3 after the refused one.
    // It counts, so a refused tap does not start the delay again.
    for (const auto& [pause, total] : {std::pair{0.6f, 1}, {0.3f, 1}, {0.3f, 2}}) {
        StepSeconds(pause);
        Tap(button);
        EXPECT_EQ(clicks, total);
    }
}

TEST_F(Controls, OfflineAClickIsRefusedWithANoticeEvenWhenSwitchedOff) {
    const auto button = NewButton();
    button->_onlineCheck = true;
    button->_onClickEvent.Add([this] { ++clicks; });
    for (const bool interactable : {true, false}) {
        // The notice must come even when the button is not interactable, so the online check
        // cannot sit behind that test.
        button->interactable = interactable;
        Tap(button);
        EXPECT_THAT(Popups(), testing::ElementsAre("MessageBox"));
        Game().Back();
        // Gives the closed box time to go, so the next round finds exactly one popup.
        StepSeconds(0.3f);
    }
    EXPECT_EQ(clicks, 0);
    button->interactable = true;
    button->_onlineCheck = false;
    Tap(button);
    // One tap runs both the handler given to PrimaryButton and the one added to _onClickEvent.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ALongPressMakesNoClick) {
    const auto button = NewButton();
    int held = 0;
    button->_onLongClick.Add([&] { ++held; });
    // The first hold is short enough for a click, the second becomes a long press. Its release
    // must not click as well, so both counters end at 1.
    for (const float seconds : {0.8f, 1.2f}) {
        Game().Down(0, CentreOf(button));
        StepSeconds(seconds);
        Game().Up(0);
        StepSeconds(1);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(held, 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(Controls, AToggleRunsNoListForAChangeThatItsOwnListMakes) {
    const auto toggle = ui::Put(canvas, ui::AtCentre(), ui::Switch());
    // The toggle goes off again while its selected list is still running. The second handler must
    // run all the same, the unselected list must not, and the next tap selects afresh.
    toggle->onSelected.Add([&] { toggle->SetOn(false); });
    toggle->onSelected.Add([this] { ++clicks; });
    toggle->onUnselected.Add([] { ADD_FAILURE() << "the other list ran"; });
    Tap(toggle);
    Tap(toggle);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(Controls, TabsShowOneFrameAndReturnToTheirDefaultWhenEnabled) {
    ui::TabsParts tabs;
    engine::Build([&] {
        tabs = ui::Put(canvas, ui::AtTop(), ui::TabToggles({{"YES", {}}, {"NO", [this] { ++clicks; }}}));
        // Set inside the Build, so the default is known before the tabs first show.
        tabs.tabs[0]->Get<SW::UI::CommonTabToggle>()->isOnDefault = true;
    });
    Step();
    Tap(tabs.tabs[1]);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tabs.on[1]->IsActive() && !tabs.on[0]->IsActive() && tabs.off[0]->IsActive());
    // Switching the object off and on must bring back the first tab, although the second was the
    // last one chosen.
    tabs.object->SetActive(false);
    tabs.object->SetActive(true);
    Step();
    EXPECT_TRUE(tabs.on[0]->IsActive() && !tabs.on[1]->IsActive());
}

TEST_F(Controls, AChoiceKeepsItsCaptionSizeAndTakesASecondLineForALongOne) {
    auto& group = canvas->Add<engine::ToggleGroup>();
    // Two growing choices share 590 less the gap of 12, so each gets 289.
    const ui::Row row(canvas, ui::AtCentre(), {.gap = 12, .width = 590});
    const auto shortOne = row.AddGrowing(ui::Choice(ui::Plain("English"), group)).caption;
    const auto longOne = row.AddGrowing(ui::Choice(ui::Plain("Bahasa Indonesia"), group)).caption;
    Step();
    EXPECT_EQ(shortOne->LineCount(), 1);
    EXPECT_EQ(longOne->LineCount(), 2);
    // Equal sizes show that the long caption wrapped and was not shrunk to fit.
    EXPECT_EQ(longOne->FittedSize(), shortOne->FittedSize());
    EXPECT_FALSE(longOne->IsClipped());
}

TEST_F(Controls, StacksShareTheRoomAndFollowTheirContent) {
    const ui::Column column(canvas, ui::AtTop(100), {.gap = 10, .padding = ui::All(20), .width = 440});
    const auto text = column.Add(ui::Paragraph("short"));
    const ui::Row row(column, {.gap = 20});
    const auto left = row.Add(ui::Box(0, 50));
    const auto right = row.Add(ui::Box(0, 50));
    Step();
    // 440 less twice 20 leaves 400; less the gap of 20 that is 190 for each box. With the right
    // one hidden, its share and the gap go to the left one, which then has 400.
    EXPECT_EQ(left->Size(), Vec2(190, 50));
    const Rect before = engine::ScreenRect(*column.object);

    right->SetActive(false);
    text->SetText("A text that is so long that it needs several lines of this column, which must grow for it.");
    Step();
    const Rect after = engine::ScreenRect(*column.object);
    EXPECT_EQ(left->Size().x, 400);
    EXPECT_EQ(text->FittedSize(), text->style.size);
    EXPECT_GT(after.height, before.height + 60);
    // The top edge stays where it was, so the column grows downwards only.
    EXPECT_NEAR(after.Max().y, 1180, 0.01f);
}

}  // namespace
