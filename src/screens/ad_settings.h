// The ads' configuration and the house network's advertisements: design data of the game.
#pragma once

#include "platform/application.h"
#include "platform/house_ad_network.h"

#include <string>

namespace screens {

// The ad manager's settings. The production unit ids come with a release's configuration; until
// then the game runs in test mode, which asks the network for its published test ads.
struct AdSettings {
    bool enableTestMode = true;
    // The network's sample application id.
    std::string appID = "ca-app-pub-3940256099942544~3347511713";
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedVideoAdsID;
    // A player who solves puzzle after puzzle sees the interstitial after every third, not each.
    int interstitialEveryCompletions = 3;
};

// The house ads: they advertise the game's own collections, in Indonesian.
platform::HouseAdDesign HouseAds();

// Puts the house network into the app (before the persistent objects, so the ad manager finds it).
platform::HouseAdNetwork& InstallHouseAdNetwork(platform::Application& app);

} // namespace screens
