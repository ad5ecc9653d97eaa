// One-line ways through an advertisement, for journeys. Each throws when what it waits for never comes.
#pragma once

#include "playtest/driver.h"

namespace support {

// Until both formats are loaded: there is none for 10 s of game time after the start and after each close.
void WaitForAds(playtest::Driver& game);
// Both wait for the card and close it, and return when the screen has had its answer and touches work again.
void WatchAd(playtest::Driver& game);
void SkipAd(playtest::Driver& game);

}  // namespace support
