/*
 * Starts coroutines on probes and checks when they run, when they stop and that their memory is
 * released. The small routines here wait, do a deed handed in by the test, and write to the
 * journal. Parameters taken by value live in the coroutine's own frame, so temporaries can be
 * passed to them. At the usual 60 frames a second, times turn into exact frame numbers.
 */
#include <memory>
#include <stdexcept>

#include "engine/core/core_fixture.h"
#include "engine/core/time.h"

namespace core_test {
namespace {

using engine::Routine;
using engine::RoutineHandle;
using testing::ElementsAre;
using testing::IsEmpty;
using Routines = CoreTest;

// The deed runs in the routine, so an exception it throws leaves through the routine as well.
Routine After(engine::Wait wait, std::function<void()> deed) {
    co_await std::move(wait);
    deed();
}

// Does the deed on its second frame, and uses its own locals after that.
Routine Meddle(Journal* journal, std::function<void()> deed) {
    const std::string local = "a local that is too long to be stored inline";
    co_await engine::NextFrame();
    deed();
    // Reads "local" out of a string kept on the heap, after the deed may have ended the routine.
    // The frame must therefore not be freed before the next wait.
    journal->push_back(local.substr(2, 5));
    co_await engine::NextFrame();
    journal->emplace_back("too late");
}

// Holds a share of the given pointer for as long as its frame exists, so the use count tells
// whether the frame was freed.
Routine Around(Journal* journal, Routine inner, [[maybe_unused]] std::shared_ptr<int> held = {}) {
    co_await std::move(inner);
    journal->emplace_back("outer");
}

TEST_F(Routines, OneThatEndsItselfRunsOnToItsNextWaitAndIsThenFreed) {
    const std::map<std::string, std::function<void(Probe&, RoutineHandle)>> ways{
        {"stop", [](Probe&, RoutineHandle self) { self.Stop(); }},
        {"stop all", [](Probe& owner, RoutineHandle) { owner.StopAllRoutines(); }},
        {"deactivate", [](Probe& owner, RoutineHandle) { owner.Owner().SetActive(false); }},
        {"remove", [](Probe& owner, RoutineHandle) { owner.Remove(); }},
        {"destroy", [](Probe& owner, RoutineHandle) { owner.Owner().Destroy(); }},
        {"destroy now", [](Probe& owner, RoutineHandle) { owner.Owner().DestroyNow(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        Probe& owner = NewProbe("owner");
        const auto held = std::make_shared<int>();
        RoutineHandle handle;
        // The deed refers to the handle by reference and runs on a later frame, when the handle
        // has been assigned.
        handle = owner.StartRoutine(Around(&journal, Meddle(&journal, [&] { way.second(owner, handle); }), held));
        Step(4);
        // Neither "too late" nor "outer" appears: ending the outer routine from within the nested
        // one stops both at the next wait.
        EXPECT_THAT(TakeJournal(), ElementsAre("local"));
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(held.use_count(), 1);
        handle.Stop();
    }
}

TEST_F(Routines, SurviveDisablingButNotDeactivationAndNeverStartOnAnInactiveObject) {
    Probe& owner = NewProbe("owner");
    const auto note = [this] { journal.emplace_back("ran"); };
    owner.StartRoutine(After(engine::NextFrame(), note));
    owner.SetEnabled(false);
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("ran"));

    owner.StartRoutine(After(engine::NextFrame(), note));
    owner.Owner().SetActive(false);
    // Its condition is true from the start, so only the inactive object can keep it from running.
    EXPECT_FALSE(owner.StartRoutine(After(engine::Until([] { return true; }), note)).IsRunning());
    owner.Owner().SetActive(true);
    Step(2);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(Routines, TimedWaitsAreExactAndOnlyScaledOnesFollowTheTimeScale) {
    Probe& owner = NewProbe("owner");
    engine::time::SetScale(0.5f);
    std::int64_t scaledEnd = 0, realEnd = 0;
    owner.StartRoutine(After(engine::Seconds(0.7f), [&] { scaledEnd = engine::time::Frame(); }));
    owner.StartRoutine(After(engine::RealSeconds(0.7f), [&] { realEnd = engine::time::Frame(); }));
    StepSeconds(2);
    // 0.7 seconds are 42 frames at 60 a second. At half scale the same wait takes twice as many,
    // 84, which still fits in the 120 frames stepped.
    EXPECT_EQ(realEnd, 42);
    EXPECT_EQ(scaledEnd, 84);
}

TEST_F(Routines, AnExceptionEndsOnlyTheRoutineOrHookThatRaisedIt) {
    Probe& owner = NewProbe("a", {{"first", [](Probe&) { throw std::runtime_error("hook"); }}, {"late", {}}});
    owner.StartRoutine(Around(&journal, After(engine::NextFrame(), [] { throw std::runtime_error("nested"); })));
    owner.StartRoutine(After(engine::NextFrame(), [this] { journal.emplace_back("other"); }));
    Step();
    // No "a.first" is written, since the hook threw before the probe could note it, and no
    // "outer", since the nested exception passed through that routine too.
    EXPECT_THAT(journal, ElementsAre("other", "a.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre("hook", "nested"));
}

TEST_F(Routines, TakeTheirPlacesInTheFrame) {
    // Long enough for one fixed step to fall within the single frame.
    host.frameSeconds = 0.021f;
    Probe& owner = NewProbe("a", {{"first", {}}, {"fixed", {}}, {"frame", {}}, {"late", {}}, {"destroy", {}}});
    owner.StartRoutine(After(engine::EndOfFrame(), [this] { journal.emplace_back("end of frame"); }));
    owner.StartRoutine(After(engine::NextFrame(), [this] { journal.emplace_back("next frame"); }));
    owner.StartRoutine(After(engine::FixedStep(), [this] { journal.emplace_back("fixed step"); }));
    // Asked for before the frame, yet carried out at its end, so every hook and routine still gets
    // its turn.
    owner.Owner().Destroy();
    Step();
    EXPECT_THAT(journal, ElementsAre("a.first", "a.fixed", "fixed step", "a.frame", "next frame", "a.late",
                                     "end of frame", "a.destroy"));
}

}  // namespace
}  // namespace core_test
