// The count-down of a list row to the next day's allowance.
#pragma once

#include <functional>

#include "base/time/date_time.h"
#include "engine/text/text.h"
#include "frame/vocabulary.h"

namespace SW {

// Writes `remaining` as hours, minutes and seconds once a second, until `isOver`; then runs `done`.
Routine CountDown(Ref<engine::Text> text, std::function<base::TimeSpan()> remaining, std::function<bool()> isOver,
                  Action done);

}  // namespace SW
