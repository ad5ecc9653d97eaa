/*
 * Runs the house card from its count-down to its close. OnWake starts CountDown, which fills the
 * ring and then swaps the two groups of objects that the layout filled in.
 */
#include "services/ads/card/ad_card.h"

#include <cmath>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace SW {

void AdCard::OnWake() {
    Owner().KeepAcrossScenes();
    Global<engine::Input>().Capture(GetLifetime());
    StartRoutine(CountDown());
}

Routine AdCard::CountDown() {
    const float end = engine::time::Real() + sdk::HouseAd::kSeconds;
    while (engine::time::Real() < end) {
        // Rounding in the sum may leave a hair more than kSeconds, which ceil would show as one
        // second too many. With 2.3 s left the text is 3.
        const float left = std::min(end - engine::time::Real(), sdk::HouseAd::kSeconds);
        _secondsText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        _ring->fillAmount = 1 - left / sdk::HouseAd::kSeconds;
        co_await NextFrame();
    }
    _ring->fillAmount = 1;
    for (const Ref<Object>& object : _whileCounting) object->SetActive(false);
    for (const Ref<Object>& object : _whenWatched) object->SetActive(true);
    _ad.watched();
}

void AdCard::Close() {
    // Comes first, because _ad belongs to the card that the next line destroys.
    _ad.closed();
    Owner().DestroyNow();
}

}  // namespace SW
