// The cadence of the interstitials: one is due once more plays have been counted than the tables allow.
#pragma once

#include "frame/vocabulary.h"

namespace SW::InterstitialPacing {

void CountPlay();
// Also needs the network and an interstitial that is ready. The screens have further reasons to spare the player.
bool IsDue();
// Starts the count afresh. Exactly one of the two runs, unless `screen` goes first: `closed` a frame after the close.
void Show(Component& screen, Action closed, Action failed);

}  // namespace SW::InterstitialPacing
