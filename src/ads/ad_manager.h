// The ad manager: the one owner of the banner, the interstitial and the rewarded video. It lives on
// a root that survives screen changes, requests every ad once when it starts, and shows the
// interstitial or the video when the game asks.
#pragma once

#include "platform/ad_network.h"
#include "platform/component.h"

#include <memory>
#include <string>

namespace ads {

class AdManager : public platform::Component {
public:
    // The ad manager the game calls; a duplicate takes it too, while its object lasts.
    static AdManager* instance;

    // Configuration (the screen design's): with the test flag on at start, the three unit ids
    // become the network's published test ids; appID stays as configured.
    bool enableTestMode = false;
    std::string appID;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedVideoAdsID;
    // The interstitial after a solved puzzle shows at most once in this many completions.
    int interstitialEveryCompletions = 3;

    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    platform::RewardBasedVideoAd* rewardVideoAd = nullptr;
    bool isRewardAdded = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A spent or unfilled full-screen ad is asked for again: at once after one was shown, then
    // backing off while the network has none.
    static constexpr double FIRST_RETRY_SECONDS = 5;
    static constexpr double LAST_RETRY_SECONDS = 120;

    void InitializeAdmob();
    void RequestBannerAdmob();
    void RequestInterstialAdmob();
    void RequestRewardedVideoAdAdmob();
    void ShowBannerAdmob();
    void DestroyBannerAdmob();
    void ShowInterstitialAdmob();
    // Leaving a solved puzzle: counts the completion and shows the interstitial once enough have
    // passed since the last one (the unlock menu's paid interstitial is not counted or capped).
    void ShowInterstitialAfterCompletion();
    void ShowRewardedVideoAdAdmob();
    void HandleRewardBasedVideoRewarded(const void* sender, const platform::Reward& args);
    void HandleRewardBasedVideoClosed(const void* sender, const platform::AdEventArgs& args);

    // Whether a show request would show something now (a button that has nothing to show can say so).
    bool IsInterstitialLoaded();
    bool IsRewardedVideoLoaded();

    // Whether this manager turned out to be a second one (it never starts and makes no ad).
    bool IsDuplicate() const { return m_duplicate; }

private:
    // The manager that made the ads: a duplicate's show requests go to it.
    static AdManager* s_owner;
    // A manager without ad objects of its own hands show requests to the owner.
    AdManager* ShowingManager();
    void Unsubscribe();

    // When a full-screen ad that is not loaded is asked for again, and the wait after that.
    struct Retry {
        double due = 0;
        double wait = FIRST_RETRY_SECONDS;
    };
    // Asks for the ad again when it is not loaded, not on show, and its time has come.
    void KeepLoaded(Retry& retry, bool loaded, bool showing, void (AdManager::*request)());
    void ReloadRewardedVideo();

    platform::AdNetwork* m_network = nullptr;
    Retry m_interstitialRetry;
    // Completions since the last interstitial after one.
    int m_completionsSinceInterstitial = 0;
    Retry m_videoRetry;
    bool m_duplicate = false;
    int m_rewardedSubscription = 0;
    int m_closedSubscription = 0;
};

} // namespace ads
