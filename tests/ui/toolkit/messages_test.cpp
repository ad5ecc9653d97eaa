/*
 * Sends requests for message boxes and toasts and follows them through their queues to the
 * answers. Answers go into one list of events by way of Note, so both their order and a callback
 * that ran by mistake are visible. Waiting times leave room for boxes to open and close, since the
 * next request shows only after the one before it has gone.
 */
#include "ui/message/instance_message_utility.h"
#include "ui/message/message_box.h"
#include "ui/toolkit/toolkit_fixture.h"

namespace {

using namespace SWUtility::MessageBoxUtility;
using testing::ElementsAre;
using testing::IsEmpty;

class Messages : public ToolkitTest {
protected:
    Action Note(std::string event) {
        return [this, event = std::move(event)] { events.push_back(event); };
    }
    std::vector<std::string> events;
};

TEST_F(Messages, BoxesShowInOrderAndEachAnswerRunsItsCallback) {
    // The third box is requested while the second is already queued, so it has to come after it.
    MessageBoxConfirm("first", [this] { MessageBoxConfirm("third", Note("confirm 3"), Note("exit 3")); });
    MessageBoxConfirmCancel("second", Note("confirm 2"), Note("cancel 2"), {}, SWUtility::BtnStringType::Yes_No);
    StepSeconds(0.3f);
    EXPECT_THAT(Buttons(), ElementsAre("MessageBox::ClickExitBtn", "MessageBox::ClickConfirmBtn"));
    Click(kConfirmBox);
    // The first box is still closing in this frame, and the second must wait for that.
    EXPECT_FALSE(Shows("second"));

    StepSeconds(0.4f);
    EXPECT_TRUE(Shows("second") && Shows("Yes") && Shows("No"));
    Click("MessageBox::ClickCancelBtn");
    StepUntil([] { return Shows("third"); });
    // The back key answers a box with its exit callback, not with its confirm callback.
    Game().Back();
    StepSeconds(0.3f);
    EXPECT_THAT(events, ElementsAre("cancel 2", "exit 3"));
    EXPECT_TRUE(SW::MessageBox::Instance()->IsEmpty());
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Messages, WaitingAndCountingBoxesIgnoreTheBackKeyAndEndThemselves) {
    bool done = false;
    MessageBoxWaiting("waiting", [&] { return done; });
    MessageBoxConfirmTimeWait("leaving", Note("confirmed"), 2);
    StepSeconds(0.5f);
    Game().Back();
    // The pause is longer than the countdown of the queued box. That box must still start at 2
    // when it shows, so its time cannot run while it waits.
    StepSeconds(2);
    EXPECT_TRUE(Shows("waiting"));
    EXPECT_THAT(Buttons(), IsEmpty());

    done = true;
    StepUntil([] { return Shows("leaving") && Shows("2"); }, 1.5f);
    Game().Back();
    // 1.5 seconds into the countdown one whole second is left, and the further second below goes
    // past the end.
    StepSeconds(1.5f);
    EXPECT_TRUE(Shows("1"));
    EXPECT_THAT(events, IsEmpty());
    StepSeconds(1);
    EXPECT_THAT(events, ElementsAre("confirmed"));
}

TEST_F(Messages, NothingOfAClearedBoxActsOnALaterOne) {
    bool done = false;
    // Three things could outlive a clear: a condition still being polled, a running countdown and
    // a closing movement.
    const std::function<void()> cleared[] = {
        [&] { MessageBoxWaiting("old", [&] { return done; }); },
        [&] { MessageBoxConfirmTimeWait("old", Note("old"), 1); },
        [&] { MessageBoxWaiting("closing already", {}); },
    };
    for (const auto& request : cleared) {
        done = false;
        request();
        Step(2);
        MessageBoxClear();
        EXPECT_THAT(Popups(), IsEmpty());
        // The old condition becomes true only after the clear, so a poll that survived would now
        // close the later box. Three seconds also outlast the old countdown of 1.
        done = true;
        MessageBoxConfirm("later", Note("later"));
        StepSeconds(3);
        EXPECT_TRUE(Shows("later"));
        EXPECT_THAT(events, IsEmpty());
        MessageBoxClear();
    }
}

TEST_F(Messages, RequestsDuringAFadeOutWaitForTheNextSceneAndShowAboveItsFade) {
    fixtures.loader->_loadsceneType = SW::SceneType::Lobby;
    // Kept apart from the fixtures, so that it can be asked after the scene change whether the old
    // fade is gone.
    const auto oldFade = fixtures.fade;
    oldFade->FadeOut();
    MessageBoxConfirm("box", Note("confirmed"));
    SWUtility::InstanceMessageUtility::SetInstanceMessage("toast");
    StepSeconds(0.25f);
    EXPECT_THAT(Texts(), IsEmpty());

    StepUntil([] { return Shows("box") && Shows("toast"); });
    EXPECT_FALSE(oldFade);
    StepSeconds(0.2f);
    // The click only reaches the box if the fade of the new scene does not cover it.
    Click(kConfirmBox);
    EXPECT_THAT(events, ElementsAre("confirmed"));
}

TEST_F(Messages, ToastsQueueBreakLinesAndBlockNothing) {
    const auto button = ui::Put(canvas, ui::Stretch(), ui::Box());
    ui::MakeButton(button, Note("through"));
    // The text holds a backslash and an n, two characters, which the toast turns into a line
    // break.
    SWUtility::InstanceMessageUtility::SetInstanceMessage("one\\ntwo");
    SWUtility::InstanceMessageUtility::SetInstanceMessage("next");
    StepSeconds(1);
    ASSERT_THAT(Texts(), ElementsAre("one\ntwo"));
    // The tap lands on the toast itself, and the button stretched out behind it must get it.
    Game().Tap(playtest::ShownTexts()[0].rect.Center());
    EXPECT_THAT(events, ElementsAre("through"));
    // After 3 seconds in all the first toast has made way for the second, which is gone after 5.
    StepSeconds(2);
    EXPECT_THAT(Texts(), ElementsAre("next"));
    StepSeconds(2);
    EXPECT_THAT(Texts(), IsEmpty());
}

}  // namespace
