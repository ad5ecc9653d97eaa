/*
 * Keeps a stored and a per-session count, raises both together, and lets counterMode choose which
 * one decides about showing.
 */
#include "services/promotion/cross_promo_config.h"

#include <algorithm>

#include "engine/application.h"

int CrossPromoConfig::SavedCounter() const {
    return engine::application::Preferences().GetInt(SAVE_KEY, 0);
}

void CrossPromoConfig::SetSavedCounter(int count) {
    engine::application::Preferences().SetInt(SAVE_KEY, count);
}

void CrossPromoConfig::IncreaseCounter() {
    SetSavedCounter(SavedCounter() + 1);
    ++SessionCounter;
}

int CrossPromoConfig::GetCounterValue() const {
    return counterMode == CounterMode::Continous ? SavedCounter() : SessionCounter;
}

// The count must match exactly: with showAt holding 3 and 7, a count of 4 gives false. An empty
// list never matches.
bool CrossPromoConfig::CanShow() const {
    return isEnabled && std::find(showAt.begin(), showAt.end(), GetCounterValue()) != showAt.end();
}
