// The build settings: one typed record, read from the packaged Config/settings.json.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/options.h"

namespace platform {

// The settings file with its overrides applied. A missing or mistyped value throws UsageError.
class SettingValues {
public:
    explicit SettingValues(const GameOptions& options);

    std::string Text(const char* key) const;
    std::vector<std::string> Texts(const char* key) const;
    bool Flag(const char* key) const;
    int Integer(const char* key) const;

private:
    std::shared_ptr<const nlohmann::json> _values;
};

// A new setting is a line here and a line in content/config/settings.json.
struct Settings {
    SettingValues from;

    // 32 ASCII characters. Saves can be read only with the key that wrote them. Never log it.
    std::string fileKey = from.Text("fileKey");
    // Relative to the data folder, unless absolute.
    std::string cloudFolder = from.Text("cloudFolder");
    bool lowLatencyAudio = from.Flag("lowLatencyAudio");
    bool proAudio = from.Flag("proAudio");
    std::string policiesUrl = from.Text("policiesUrl");
    // The content servers, one for each environment from Local_Dev to HXR_LIVE; each ends with "/".
    std::vector<std::string> contentServerUrls = from.Texts("contentServerUrls");
    // The game servers of the same environments: their REST base addresses, with no "/" at the end, and "host:port".
    std::vector<std::string> gameServerUrls = from.Texts("gameServerUrls");
    std::vector<std::string> gameServerSockets = from.Texts("gameServerSockets");
    // A profile picture is at this address followed by the user id and ".jpg".
    std::string profileImageUrl = from.Text("profileImageUrl");
    // Shared links: their domain, the REST endpoint that shortens them, and the page they lead to.
    std::string linkDomain = from.Text("linkDomain");
    std::string shortLinkUrl = from.Text("shortLinkUrl");
    std::string landingPageUrl = from.Text("landingPageUrl");
    std::string privacyPolicyUrl = from.Text("privacyPolicyUrl");
    // What the name of every asset inside a package begins with.
    std::string packageAssetPrefix = from.Text("packageAssetPrefix");
    std::string storeUrl = from.Text("storeUrl");
    // Followed by a promoted app's store identifier.
    std::string promotedAppUrl = from.Text("promotedAppUrl");
    std::string adApplicationId = from.Text("adApplicationId");
    std::string adSdkKey = from.Text("adSdkKey");
    std::string adInterstitialUnit = from.Text("adInterstitialUnit");
    std::string adRewardedUnit = from.Text("adRewardedUnit");
    std::string analyticsApiKey = from.Text("analyticsApiKey");
    std::string supportAddress = from.Text("supportAddress");
};

// Applies STRUMWELL_FILE_KEY, then --set. Throws UsageError.
Settings LoadSettings(const GameOptions& options);

}  // namespace platform
