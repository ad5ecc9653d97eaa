#include "frame/callbacks/delegate_extension.h"
#include "frame/callbacks/event_delegate_list.h"
#include "support/engine_test.h"

namespace {

struct Scribe : Component {
    explicit Scribe(std::string& page) : page(page) {}
    void Write(char letter) { page += letter; }
    std::string& page;
};

class CallbackList : public support::EngineTest {
protected:
    Action Writing(char letter) {
        return [this, letter] { page += letter; };
    }

    std::string page;
    EventDelegateList list;
    Ref<Scribe> scribe = engine::NewObject("Scribe").Add<Scribe>(page);
};

TEST_F(CallbackList, EntriesMayLeaveOrFailWithoutDisturbingTheRest) {
    list.Add(Writing('a'), true);
    list.Add([this] { list.RemoveAt(0); });
    list.Add(Writing('b'));
    list.DirectAdd(nullptr);
    list.Add([] { throw std::runtime_error("boom"); }, true);
    list.Add(Writing('c'));

    list.Execute();
    list.Execute();
    EXPECT_EQ(page, "abcbc");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(CallbackList, RemoveTakesTheClosureThatItWasGiven) {
    const Action second = Writing('b');
    list += Writing('a');
    list += second;
    EXPECT_TRUE(list.Remove(EventDelegate(second)));
    EXPECT_FALSE(list.Remove(second));
    list.Execute();
    EXPECT_EQ(page, "a");
}

TEST_F(CallbackList, ABoundMethodIsListedOnceByNameAndEndsWithItsTarget) {
    const auto entry = list.Add(BIND(scribe, Scribe::Write, 'a'));
    EXPECT_EQ(list.Add(BIND(scribe, Scribe::Write, 'a')), entry);
    EXPECT_EQ(entry->ToString(), "Scribe/Write");
    EXPECT_EQ(EventDelegate(Writing('x')).ToString(), "[delegate]");
    scribe->SetEnabled(false);
    EXPECT_FALSE(entry->isEnabled());
    list.Execute();

    const Callback<char> single = BIND(scribe, Scribe::Write);
    scribe->Owner().DestroyNow();
    list.Execute();
    SW::DelegateExtension::ValidInvoke(single, 'b');
    EXPECT_FALSE(list.IsValid());
    EXPECT_EQ(page, "a");
}

TEST_F(CallbackList, CancelStopsOnlyTheLatestDelayedRun) {
    list.Add(BIND(scribe, Scribe::Write, 'a'))->delay = 0.5f;
    list.Execute();
    StepSeconds(0.2f);
    list.Execute();
    list.Cancel();
    StepSeconds(0.2f);
    EXPECT_EQ(page, "");
    StepSeconds(1);
    EXPECT_EQ(page, "a");
}

}  // namespace
