/*
 * Rewrites a label with the time left from a polling routine.
 */
#include "lobby/songs/count_down.h"

#include "base/text/format.h"

namespace SW {

Routine CountDown(Ref<engine::Text> text, std::function<base::TimeSpan()> remaining, std::function<bool()> isOver,
                  Action done) {
    // A count-down that is already over writes nothing and runs `done` at once.
    while (!isOver()) {
        const base::TimeSpan left = remaining();
        text->SetText(base::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
        co_await Seconds(1);
    }
    done();
}

}  // namespace SW
