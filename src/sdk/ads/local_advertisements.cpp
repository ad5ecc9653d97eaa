/*
 * Plays the advertisement service from memory: Start names the units, Load marks one as loaded and
 * Show uses it up. Every report goes through Post, so callers get it after their call has
 * returned.
 */
#include "sdk/ads/local_advertisements.h"

#include "engine/application.h"

namespace sdk {

using engine::application::Post;

void LocalAdvertisements::Start(const std::string& /*key*/, const std::vector<std::string>& unitIds) {
    _units.insert(unitIds.begin(), unitIds.end());
    Post([this] { started(); });
}

void LocalAdvertisements::Load(const std::string& unitId) {
    Post([this, unitId] {
        // Tested when the posted task runs, so a change of behaviour after the call still counts.
        const bool isFilled = _units.contains(unitId) && behaviour != Behaviour::NoFill;
        if (isFilled) _loaded.insert(unitId);
        reported(unitId, isFilled ? AdReport::Loaded : AdReport::LoadFailed);
    });
}

bool LocalAdvertisements::IsReady(const std::string& unitId) const {
    return _loaded.contains(unitId) && behaviour != Behaviour::NoFill;
}

bool LocalAdvertisements::Show(AdKind kind, const std::string& unitId, const std::string& /*placement*/) {
    if (!IsReady(unitId) || _isShowing || behaviour == Behaviour::Decline) return false;
    // Used up before the display can fail, so the unit must be loaded again even after
    // DisplayFailed.
    _loaded.erase(unitId);
    if (behaviour == Behaviour::FailToDisplay || !showCard) {
        Report(unitId, AdReport::DisplayFailed);
        return true;
    }

    const auto watched = [this, kind, unitId] {
        if (kind == AdKind::Rewarded) Report(unitId, AdReport::Rewarded);
    };
    const auto closed = [this, unitId] {
        _isShowing = false;
        Report(unitId, AdReport::Hidden);
    };
    // Set, and Displayed queued, before the card is called: a card that closes at once then still
    // clears the flag and reports Hidden second.
    _isShowing = true;
    Report(unitId, AdReport::Displayed);
    showCard({kind, watched, closed});
    return true;
}

void LocalAdvertisements::CreateBanner(const std::string& unitId, const BannerOptions& /*options*/) {
    Report(unitId, AdReport::LoadFailed);
}

void LocalAdvertisements::Report(const std::string& unitId, AdReport report) {
    Post([this, unitId, report] { reported(unitId, report); });
}

}  // namespace sdk
