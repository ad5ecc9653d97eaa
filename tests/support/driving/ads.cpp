/*
 * Steps the game past advertisements by polling the ad manager and the shown buttons between
 * frames. Watching and skipping take the same path and differ only in how long the card stays open
 * before its close button is clicked.
 */
#include "support/driving/ads.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "playtest/look.h"
#include "sdk/ads/local_advertisements.h"
#include "services/ads/ad_manager.h"

namespace support {
namespace {

constexpr int kAdFramesPerSecond = platform::HeadlessHost::kFramesPerSecond;
constexpr std::string_view kCloseAd = "AdCard::Close";

// The condition is tested before each step, so one that already holds costs no frame, and the last
// frame still gets its check.
void AwaitAd(playtest::Driver& game, const std::string& what, const std::function<bool()>& condition) {
    // Longer than the longest wait between two loads.
    for (int left = 70 * kAdFramesPerSecond; !condition(); --left) {
        if (left == 0) throw std::runtime_error("waited in vain for " + what);
        game.Step();
    }
}

void CloseAdAfter(playtest::Driver& game, float seconds) {
    AwaitAd(game, "the advertisement card", [] {
        // Playing alone is not enough: the click further down needs the close button on the
        // screen.
        return SW::ADManager::Instance()->IsPlayAD() &&
               std::ranges::count(playtest::ShownButtons(), kCloseAd, &playtest::ShownButton::name) > 0;
    });
    // The cast drops a fraction of a frame and the two extra frames make up for it; a skip, with 0
    // seconds, still steps 2 frames.
    game.Step(static_cast<int>(seconds * kAdFramesPerSecond) + 2);
    game.Click(kCloseAd);
    AwaitAd(game, "the advertisement's end", [] { return !SW::ADManager::Instance()->IsPlayAD(); });
    game.Step(2);
}

}  // namespace

void WaitForAds(playtest::Driver& game) {
    AwaitAd(game, "advertisements to load", [] {
        // Before there is a manager this counts as not loaded yet, and the wait goes on.
        const auto ads = SW::ADManager::Existing();
        return ads && ads->IsValidAd(SW::AdFormat::REWARDED_VIDEO) && ads->IsValidAd(SW::AdFormat::INTERSTITIAL);
    });
}

void WatchAd(playtest::Driver& game) {
    CloseAdAfter(game, sdk::HouseAd::kSeconds);
}

void SkipAd(playtest::Driver& game) {
    CloseAdAfter(game, 0);
}

}  // namespace support
