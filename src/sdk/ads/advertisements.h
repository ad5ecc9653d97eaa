// The advertisement service: it loads and shows ad units. Reach it as engine::Service<Advertisements>().
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/signal.h"
#include "sdk/common/error.h"

namespace sdk {

enum class AdKind { Interstitial, Rewarded };
// A reward is reported before the advertisement is hidden.
enum class AdReport { Loaded, LoadFailed, Displayed, DisplayFailed, Rewarded, Hidden };

struct BannerOptions {
    // The point of the screen that it keeps to: (0, 0) is bottom left.
    base::Vec2 anchor{0.5f, 0};
    base::Color background = base::kClear;
    std::map<std::string, std::string> extras;
};

// Every report arrives on a later frame, never inside the call.
class Advertisements {
public:
    virtual ~Advertisements() = default;

    // The answer is the `started` notice.
    virtual void Start(const std::string& key, const std::vector<std::string>& unitIds) = 0;
    virtual void SetConsent(bool hasConsented) = 0;

    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsReady(const std::string& unitId) const = 0;
    // False when the service declines; no report follows then. Otherwise the loaded advertisement is used up.
    virtual bool Show(AdKind kind, const std::string& unitId, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unitId, const BannerOptions& options) = 0;
    virtual void ShowBanner(const std::string& unitId, const std::string& placement) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    base::Signal<> started;
    base::Signal<const std::string& /*unitId*/, AdReport> reported;
};

}  // namespace sdk
