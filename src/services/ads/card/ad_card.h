// The house card that the local advertisement service shows: a tip about the game, a count-down and a close button.
#pragma once

#include "engine/draw/images/image.h"
#include "sdk/ads/local_advertisements.h"
#include "ui/text/common_text.h"

namespace SW {

// It covers the screen and swallows all input. It runs on real time, and lasts through a scene change.
class AdCard : public Component {
public:
    explicit AdCard(sdk::HouseAd ad) : _ad(std::move(ad)) {}

    void Close();
    void OnWake() override;

    Ref<engine::Image> _ring;
    Ref<UI::CommonText> _secondsText;
    // What shows during the count-down, and what takes its place.
    std::vector<Ref<Object>> _whileCounting;
    std::vector<Ref<Object>> _whenWatched;

private:
    Routine CountDown();

    sdk::HouseAd _ad;
};

void ShowAdCard(const sdk::HouseAd& ad);

}  // namespace SW
