/*
 * Touches the page as a player would and checks how controls answer. Drag presses, moves by a step
 * a given number of times and leaves the finger down, so a test can look at the held state before
 * Lift. Buttons from NewButton share the clicks counter, which also proves that a covered button
 * stayed silent. The layout and collider tests use no finger and query the objects directly.
 */
#include <string>
#include <vector>

#include "engine/collision/collider.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/toggle.h"
#include "support/fixtures/touch_test.h"

namespace engine {
namespace {

using base::Vec2;
using base::Vec3;
using testing::ElementsAre;

class Controls : public support::TouchTest {
protected:
    Button& NewButton(Object& parent, Vec2 position = {0, 0}) {
        auto& button = Panel(parent, {200, 100}, position).Add<Button>();
        button.clicked.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Controls, AButtonAnswersAtOnceAndClicksEvenOnItsVeryEdge) {
    Button& button = NewButton(Page());
    // The button reaches to x = 100 but shrinks when pressed, so its edge may pass inside the
    // finger at 99. The click must count all the same.
    Drag({99, 0}, {}, 0);
    EXPECT_LT(button.Owner().localScale.x, 1);
    EXPECT_TRUE(Global<PointerRouter>().IsOverUi(0));
    Lift();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.Owner().localScale, Vec3(1));
    EXPECT_EQ(button.Owner().Get<Image>()->tint, base::kWhite);
    Step();
    EXPECT_FALSE(Global<PointerRouter>().IsAnyFingerOverUi());
}

TEST_F(Controls, APressThatIsSpoiltMakesNoClick) {
    const std::function<void(Button&)> spoilers[] = {
        [&](Button&) { FingerMove(OnScreen({300, 0})); },
        [&](Button& button) { button.interactable = false; },
        [&](Button& button) { button.Owner().Add<CanvasGroup>().interactable = false; },
        [&](Button&) { Global<Input>().CancelFingers(); },
        [&](Button&) { Panel(Page(), {50, 50}); },
    };
    for (const auto& spoil : spoilers) {
        // Lies over the buttons left by earlier rounds, so the press reaches this one.
        Button& button = NewButton(Page());
        Drag({0, 0}, {}, 0);
        spoil(button);
        Step();
        Lift();
        EXPECT_EQ(clicks, 0) << &spoil - spoilers;
        EXPECT_FALSE(button.IsPressed());
    }
}

TEST_F(Controls, AButtonMayDestroyItselfInItsClick) {
    Button& button = NewButton(Page());
    // Runs after the counting callback, while the event is still being delivered. The button must
    // not be used from then on, so the second tap goes by position alone.
    button.clicked.Add([&] { button.Owner().DestroyNow(); });
    Tap(OnScreen({0, 0}));
    Tap(OnScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AScrollViewTakesThePressOverOnceTheFingerHasMovedEnough) {
    ScrollView& view = Scroller(Page(), {400, 1000});
    const Button& button = NewButton(*view.content, {0, 300});
    Drag({0, 0}, {0, 3}, 3);
    Lift();
    EXPECT_EQ(clicks, 1);
    Drag({0, 0}, {0, 10}, 3);
    EXPECT_FALSE(button.IsPressed());
    // Of 30 units of travel, 10 go by before the view scrolls, which leaves 20. The earlier drag
    // of 9 units was still a tap.
    EXPECT_NEAR(view.content->placement.position.y, 20, 0.01f);
    Lift();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, EnterAndExitReachAncestorsOnlyWhenTheFingerCrossesTheirEdge) {
    struct Watcher : Component, HoverHandler {
        void OnPointerEnter(Pointer&) override { seen += "+"; }
        void OnPointerExit(Pointer&) override { seen += "-"; }
        std::string seen;
    };
    const auto& outer = Panel(Page(), {400, 400}).Add<Watcher>();
    const auto& inner = Panel(outer.Owner(), {100, 100}).Add<Watcher>();
    Drag({0, 0}, {100, 0}, 1);
    // At x = 100 the finger is past the inner edge at 50 but within the outer one at 200, so only
    // the inner panel is left.
    EXPECT_EQ(inner.seen + outer.seen, "+-+");
    Lift();
    EXPECT_EQ(outer.seen, "+-");
}

TEST_F(Controls, OneToggleOfAGroupIsOn) {
    auto& group = Page().Add<ToggleGroup>();
    std::vector<std::string> changes;
    for (const float x : {-100.0f, 100.0f}) {
        auto& toggle = Panel(Page(), {100, 100}, {x, 0}).Add<Toggle>();
        toggle.SetGroup(group);
        toggle.changed.Add(
            [&, x](bool on) { changes.push_back(std::string(x < 0 ? "left" : "right") + (on ? "+" : "-")); });
    }
    // The second tap on the left changes nothing, as the group keeps one toggle on until allowNone
    // is set.
    for (const float x : {-100.0f, -100.0f, 100.0f}) Tap(OnScreen({x, 0}));
    group.allowNone = true;
    Tap(OnScreen({100, 0}));
    EXPECT_THAT(changes, ElementsAre("left+", "left-", "right+", "right-"));
    EXPECT_FALSE(group.Chosen());
}

TEST_F(Controls, ADropDownUnfoldsOverOtherControlsAndClosesOnAnyTap) {
    auto& list = Panel(Page(), {200, 100}).Add<DropDown>();
    NewButton(Page(), {0, -200});
    list.caption = list.Owner().AddChild("Caption").Add<Text>().Owner();
    list.listTemplate = TemplateOf([]() -> auto& {
        auto& column = NewObject("List").Add<LayoutGroup>(LayoutGroup::Direction::Column);
        column.fitsChildren = true;
        return column;
    });
    list.rowTemplate = TemplateOf([]() -> auto& {
        Object& row = NewObject("Row", {.size = {200, 100}});
        row.Add<Image>();
        return row.Add<Button>();
    });
    list.SetOptions({"a", "b", "c"});
    std::vector<int> chosen;
    list.changed.Add([&](int value) { chosen.push_back(value); });

    // Opens the list, picks b, opens it again and closes it with a tap elsewhere. Rows 100 high
    // below the control's lower edge at -50 put the centre of b at -200, right over the button.
    for (const Vec2 point : {Vec2(0), Vec2(0, -200), Vec2(0), Vec2(300, 300)}) Tap(OnScreen(point));
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(list.caption->Get<Text>()->GetText(), "b");
    EXPECT_FALSE(list.IsOpen());
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, ALayoutGroupLinesUpOnlyItsActiveChildren) {
    Object& row = Panel(Page(), {400, 100});
    auto& layout = row.Add<LayoutGroup>(LayoutGroup::Direction::Row, 10);
    layout.padding = {.left = 30, .top = 5};
    layout.alignment = {0, 1};
    const Object& first = Panel(row, {100, 40});
    Panel(row, {500, 40}).SetActive(false);
    Panel(row, {500, 40}).Add<OutsideLayout>();
    const Object& last = Panel(row, {60, 20});
    Step();
    // From the left edge at -200, 30 of padding and half of 100 give -120. The last child is
    // centred at -170 + 100 + 10 + 30 = -30, so the hidden and the outside child take neither room
    // nor gap.
    EXPECT_EQ(first.LocalPosition(), Vec3(-120, 25, 0));
    EXPECT_EQ(last.LocalPosition(), Vec3(-30, 35, 0));
    layout.fitsChildren = true;
    layout.Arrange();
    EXPECT_EQ(row.Size(), Vec2(200, 100));
}

TEST_F(Controls, TheEnabledColliderWithTheLowestZIsHit) {
    std::vector<Ref<Collider>> boxes;
    for (const float z : {5.0f, -20.0f, 1.0f, 3.0f}) {
        // The box is centred one unit above its object and covers y from 0.5 to 1.5, so (2, 0)
        // misses it.
        boxes.emplace_back(NewObject("Box", {.position = {2, 0}}).Add<Collider>(Vec2(1, 1), Vec2(0, 1)));
        boxes.back()->Owner().localZ = z;
    }
    EXPECT_EQ(ColliderAt({2, 1}), boxes[1]);
    EXPECT_FALSE(ColliderAt({2, 0}));
    // The ray runs from z = -10 towards higher z. The box at -20 lies behind it, and the one at 1
    // is met after 11 units, out of reach for a length of 10.
    EXPECT_EQ(ColliderAlongRay({2, 1, -10}, 100), boxes[2]);
    EXPECT_FALSE(ColliderAlongRay({2, 1, -10}, 10));
    boxes[1]->SetEnabled(false);
    boxes[2]->Owner().localScale = Vec3(0);
    EXPECT_EQ(ColliderAt({2, 1}), boxes[3]);
}

}  // namespace
}  // namespace engine
