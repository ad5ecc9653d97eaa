/*
 * Lets a routine wait for an answer, settles the answer in several ways and reads from the journal
 * what the routine heard. Copies of an Answer share one state, which is how the routine's copy
 * learns what is done to the test's own. Whatever settles it first stands, and later calls change
 * nothing.
 */
#include "engine/core/answer.h"

#include <functional>
#include <string>

#include "engine/core/core_fixture.h"

namespace core_test {
namespace {

using Answers = CoreTest;

// The answer is taken by value, so the coroutine keeps its own copy across the wait. A closed
// answer also ends the wait, hence the check before Value().
engine::Routine Await(engine::Answer<int> answer, Journal* journal) {
    co_await answer.Given();
    journal->push_back(answer.IsGiven() ? std::to_string(answer.Value()) : "closed");
}

TEST_F(Answers, TheFirstAnswerOrCloseEndsTheWaitAndStands) {
    using Answer = engine::Answer<int>;
    const struct {
        const char* way;
        std::function<void(const Answer&)> act;
        const char* heard;
    } cases[] = {
        {"given",
         [](const Answer& answer) {
             answer.Give(1);
             answer.Give(2);
             answer.Close();
         },
         "1"},
        {"by callbacks",
         [](const Answer& answer) {
             answer.Taking()(3);
             answer.Giving(4)("their arguments");
         },
         "3"},
        {"closed",
         [](const Answer& answer) {
             answer.Closing()("an error");
             answer.Give(5);
         },
         "closed"},
    };
    for (const auto& [way, act, heard] : cases) {
        SCOPED_TRACE(way);
        const Answer answer;
        NewProbe("asker").StartRoutine(Await(answer, &journal));
        Step(2);
        EXPECT_TRUE(answer.IsPending());
        act(answer);
        Step();
        EXPECT_THAT(TakeJournal(), testing::ElementsAre(heard));
        EXPECT_FALSE(answer.IsPending());
    }
}

}  // namespace
}  // namespace core_test
