/*
 * Tests a list of callbacks that may be closures, bound methods or methods looked up by name with
 * stored parameters. Most tests let the callbacks append letters to a page string, so one
 * comparison shows which entries ran, how often and in what order. The Scribe component is the
 * target of the bound and named entries, and destroying or replacing it shows how entries follow
 * their target. Exceptions thrown by entries are collected by the fixture and read with
 * TakeErrors.
 */
#include <array>

#include "frame/callbacks/delegate_extension.h"
#include "frame/callbacks/event_delegate_list.h"
#include "frame/callbacks/event_delegate_parameter.h"
#include "support/fixtures/engine_test.h"

namespace {

using Parameter = EventDelegateParameter;
using enum Parameter::ParameterType;

enum class Ink { Black, Red };

struct Scribe : Component, INamedMembers {
    explicit Scribe(std::string& page) : page(page) {}
    void Write(char letter) { page += letter; }
    void WriteNumber(int number, Ink ink) { page += std::to_string(number) + (ink == Ink::Red ? "!" : ""); }
    // Changes its argument, which lets a test see whether the stored parameter itself is passed or
    // a fresh copy for each run.
    void Count(int& calls) { page += std::to_string(++calls); }
    void Quote(Ref<Scribe> other) { page += other->initial; }

    std::span<const NamedMember> NamedMembers() const override {
        // Two methods share the name "Write" on purpose, so a lookup has to choose by the number
        // and types of the parameters.
        static const std::array members{Expose<&Scribe::Write>("Write"), Expose<&Scribe::WriteNumber>("Write"),
                                        Expose<&Scribe::Count>("Count"), Expose<&Scribe::Quote>("Quote"),
                                        Expose<&Scribe::initial>("initial")};
        return members;
    }

    std::string& page;
    char initial = 'S';
};

EventDelegate::Parameters Stored(std::same_as<Parameter> auto... parameters) {
    return {std::make_shared<Parameter>(std::move(parameters))...};
}

class CallbackList : public support::EngineTest {
protected:
    Action Writing(char letter) {
        return [this, letter] { page += letter; };
    }

    std::string page;
    EventDelegateList list;
    // Declared after page because the Scribe keeps a reference to it.
    Ref<Scribe> scribe = engine::NewObject("Scribe").Add<Scribe>(page);
};

TEST_F(CallbackList, EntriesMayLeaveOrFailWithoutDisturbingTheRest) {
    list.Add(Writing('a'), true);
    // Removes an entry while the list is being run; the entries behind it must neither be skipped
    // nor run twice.
    list.Add([this] { list.RemoveAt(0); });
    list.Add(Writing('b'));
    list.DirectAdd(nullptr);
    list.Add([] { throw std::runtime_error("boom"); }, true);
    list.Add(Writing('c'));

    list.Execute();
    list.Execute();
    // The first run writes a, b and c, the second only b and c. The throwing entry reports a
    // single error over both runs, so a one-time entry leaves even when it fails.
    EXPECT_EQ(page, "abcbc");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(CallbackList, RemoveTakesTheClosureThatItWasGiven) {
    // Both closures come from the same lambda expression and share a type, so matching by type
    // alone could remove the wrong one.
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
    // The one letter comes from the first run: a disabled target is still called, and the repeated
    // Add did not double the entry. After the target is destroyed, neither the list nor the single
    // callback writes.
    EXPECT_EQ(page, "a");
}

TEST_F(CallbackList, AMethodIsFoundByItsNameAndItsStoredParameters) {
    struct Case {
        const char* method;
        EventDelegate::Parameters parameters;
        const char* afterTwoRuns;
    };
    const std::vector<Case> cases{
        {"Write", Stored(Parameter(CHAR, "xyz")), "xx"},
        {"Write", Stored(Parameter(INTEGER, "42"), Parameter(ENUM, "1")), "42!42!"},
        {"Write", Stored(Parameter(scribe, "initial")), "ST"},
        {"Quote", Stored(Parameter(scribe, "")), "ST"},
        {"Count", Stored(Parameter::Of(5)), "67"},
        {"Write", Stored(Parameter(FLOAT, "1")), ""},
        {"Write", Stored(Parameter::Of(1.5)), ""},
        {"Erase", {}, ""},
    };
    for (const auto& [method, parameters, afterTwoRuns] : cases) {
        page.clear();
        list.Set(EventDelegate(scribe, method, parameters));
        // Each case runs twice with a different initial. "ST" therefore proves that the field is
        // read at call time and not when the entry is made, and "67" that Count raised the stored
        // 5 to 6 and then to 7.
        for (const char initial : {'S', 'T'}) {
            scribe->initial = initial;
            list.Execute();
        }
        EXPECT_EQ(page, afterTwoRuns) << method;
    }

    // The types match here, but "many" cannot be converted to a number, which is an error. It is
    // the only one in the whole test, so the unmatched cases above were passed over without a
    // report.
    list.Set(EventDelegate(scribe, "Count", Stored(Parameter(INTEGER, "many"))));
    list.Execute();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(CallbackList, ANamedEntryKeepsItsParametersForAnotherTargetAndEndsWithIt) {
    std::string otherPage;
    const Ref<Scribe> other = engine::NewObject("Other").Add<Scribe>(otherPage);
    const auto entry = list.Add(EventDelegate(scribe, "Write", Stored(Parameter(CHAR, "a"))));
    // An entry made by name and one made by binding count as equal when target, method and
    // parameters agree.
    EXPECT_EQ(list.Add(BIND(scribe, Scribe::Write, 'a')), entry);
    list.Execute();
    entry->replaceTarget(other);
    list.Execute();
    other->Owner().DestroyNow();
    EXPECT_FALSE(entry->Execute());
    EXPECT_EQ(page + "/" + otherPage, "a/a");
}

TEST_F(CallbackList, CancelStopsOnlyTheLatestDelayedRun) {
    list.Add(BIND(scribe, Scribe::Write, 'a'))->delay = 0.5f;
    list.Execute();
    StepSeconds(0.2f);
    list.Execute();
    // The first run is due at 0.5 s and the second at 0.7 s. Cancel takes back only the second, so
    // nothing is written at 0.4 s and a single "a" by 1.4 s; two would mean that the cancelled run
    // survived.
    list.Cancel();
    StepSeconds(0.2f);
    EXPECT_EQ(page, "");
    StepSeconds(1);
    EXPECT_EQ(page, "a");
}

}  // namespace
