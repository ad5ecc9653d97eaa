// Whether and when the promotion popup shows, and what it may show. Reach it as ConfigUtility::Get<CrossPromoConfig>().
#pragma once

#include <optional>
#include <vector>

#include "services/promotion/cross_promo_data.h"
#include "services/tuning/live_tuning.h"

class CrossPromoConfig : public KestrelFramework::LiveTuning::LiveTuningConfig<CrossPromoConfig> {
public:
    static constexpr const char* SAVE_KEY = "CrossPromoConfig.LevelCounter";

    // Counted across runs, or within this one.
    enum class CounterMode { Continous, PerSession };

    bool IsEnabled() const { return isEnabled; }
    const std::optional<KestrelGames::GifCrossPromo::RemoteCrossPromoDataRoot>& GifData() const { return gifData; }

    int SavedCounter() const;
    void SetSavedCounter(int count);
    void IncreaseCounter();
    int GetCounterValue() const;
    bool CanShow() const;

    bool isEnabled = false;
    CounterMode counterMode = CounterMode::Continous;
    // The counter values at which the popup may show.
    std::vector<int> showAt;
    std::optional<KestrelGames::GifCrossPromo::RemoteCrossPromoDataRoot> gifData;
    DERIVED_RECORD(LiveTuningBaseConfig, isEnabled, counterMode, showAt, gifData)

    int SessionCounter = 0;
};
