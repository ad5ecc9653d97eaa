// The apps that the promotion popup may advertise.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"

namespace KestrelGames::GifCrossPromo {

struct RemoteCrossPromoData {
    // The store identifier, and the prefix of the app's preference keys.
    std::string BundleID;
    std::string iOSAppID;
    // In order of preference.
    std::vector<std::string> GifURLs;
    // Set by the choice: no app has a lower priority.
    bool isLast = false;
    std::string UpperLeftElementURL;
    std::string UpperRightElementURL;
    std::string DownCenterElementURL;
    std::string ParticleElementURL;
    std::string GlowElementURL;
    bool UpperLeftElementEnabled = false;
    bool UpperRightElementEnabled = false;
    bool DownCenterElementEnabled = false;
    bool ParticleElementEnabled = false;
    bool GlowElementEnabled = false;
    // Higher shows first.
    float Priority = 0;
    RECORD(BundleID, iOSAppID, GifURLs, isLast, UpperLeftElementURL, UpperRightElementURL, DownCenterElementURL,
           ParticleElementURL, GlowElementURL, UpperLeftElementEnabled, UpperRightElementEnabled,
           DownCenterElementEnabled, ParticleElementEnabled, GlowElementEnabled, Priority)

    // The chosen one of GifURLs.
    std::string GifURL;
    int CurrentlyDisplayingGifIndex = 0;
};

struct RemoteCrossPromoDataRoot {
    std::vector<RemoteCrossPromoData> crossPromoDataArray;
    RECORD(crossPromoDataArray)
};

}  // namespace KestrelGames::GifCrossPromo
