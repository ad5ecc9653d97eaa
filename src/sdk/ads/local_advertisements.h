// Advertisements without a network: every unit is filled with the game's own house card. It has no banners.
#pragma once

#include <set>
#include <string>

#include "sdk/ads/advertisements.h"

namespace sdk {

// One showing of the house card.
struct HouseAd {
    static constexpr float kSeconds = 5;

    AdKind kind = AdKind::Interstitial;
    // The card calls these: the first when its count-down ends, the second when the player closes it.
    base::Action watched;
    base::Action closed;
};

class LocalAdvertisements : public Advertisements {
public:
    enum class Behaviour {
        Fill,
        // Loads fail, and what was loaded before is held back.
        NoFill,
        FailToDisplay,
        Decline,
    };

    void Start(const std::string& key, const std::vector<std::string>& unitIds) override;
    void SetConsent(bool /*hasConsented*/) override {}

    void Load(const std::string& unitId) override;
    bool IsReady(const std::string& unitId) const override;
    bool Show(AdKind kind, const std::string& unitId, const std::string& placement) override;

    void CreateBanner(const std::string& unitId, const BannerOptions& options) override;
    void ShowBanner(const std::string& /*unitId*/, const std::string& /*placement*/) override {}
    void HideBanner(const std::string& /*unitId*/) override {}

    // The game draws the card in its own style.
    base::Callback<const HouseAd&> showCard;
    Behaviour behaviour = Behaviour::Fill;

private:
    void Report(const std::string& unitId, AdReport report);

    std::set<std::string> _units;
    std::set<std::string> _loaded;
    bool _isShowing = false;
};

}  // namespace sdk
