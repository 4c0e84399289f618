// The ad manager's life: the singleton step, the start sequence and the three requests.
#include "ads/ad_manager.h"

#include "platform/application.h"

#include <algorithm>
#include <vector>

namespace ads {

AdManager* AdManager::instance = nullptr;
AdManager* AdManager::s_owner = nullptr;

void AdManager::Awake() {
    instance = this;
    gameObject().DontDestroyOnLoad();
    std::vector<AdManager*> managers;
    for (const auto& root : App().Roots()) {
        if (!root->IsDestroyPending()) {
            root->GetComponentsInChildren<AdManager>(managers, true);
        }
    }
    if (managers.size() > 1) {
        // A second manager (a screen that carries one was loaded again): it goes, and never
        // starts, so it makes and loads no ad.
        m_duplicate = true;
        gameObject().Destroy();
        return;
    }
    s_owner = this;
}

void AdManager::Start() {
    if (m_duplicate) {
        return;
    }
    if (enableTestMode) {
        bannerID = platform::ADMOB_TEST_BANNER_ID;
        interstitialID = platform::ADMOB_TEST_INTERSTITIAL_ID;
        rewardedVideoAdsID = platform::ADMOB_TEST_REWARDED_VIDEO_ID;
    }
    InitializeAdmob();
    ShowBannerAdmob();
}

void AdManager::OnDestroy() {
    Unsubscribe();
    if (s_owner == this) {
        s_owner = nullptr;
    }
    // A duplicate hands the game back to the manager that owns the ads.
    if (instance == this) {
        instance = s_owner;
    }
}

void AdManager::Unsubscribe() {
    // The network may have left the app first (at shut-down); then nothing will raise the events.
    if (rewardVideoAd != nullptr && m_network != nullptr && App().Ads() == m_network) {
        rewardVideoAd->Unsubscribe(m_rewardedSubscription);
        rewardVideoAd->Unsubscribe(m_closedSubscription);
    }
    m_rewardedSubscription = 0;
    m_closedSubscription = 0;
}

void AdManager::InitializeAdmob() {
    m_network = App().Ads();
    if (m_network == nullptr) {
        App().GetLog().Info("ads are off: no ad network, so no ad is loaded");
        return;
    }
    m_network->Initialize(appID);
    RequestInterstialAdmob();
    RequestBannerAdmob();
    RequestRewardedVideoAdAdmob();
    // The first loads get their time before any second request.
    const double now = App().GetTime().realtimeSinceStartup;
    m_interstitialRetry.due = now + FIRST_RETRY_SECONDS;
    m_videoRetry.due = now + FIRST_RETRY_SECONDS;
}

void AdManager::Update() {
    if (m_duplicate || m_network == nullptr) {
        return;
    }
    const platform::ShownAd shown = m_network->Shown();
    KeepLoaded(m_interstitialRetry, interstitial != nullptr && interstitial->IsLoaded(),
               shown == platform::ShownAd::Interstitial, &AdManager::RequestInterstialAdmob);
    KeepLoaded(m_videoRetry, rewardVideoAd != nullptr && rewardVideoAd->IsLoaded(),
               shown == platform::ShownAd::RewardedVideo, &AdManager::ReloadRewardedVideo);
}

void AdManager::KeepLoaded(Retry& retry, bool loaded, bool showing, void (AdManager::*request)()) {
    const double now = App().GetTime().realtimeSinceStartup;
    if (loaded) {
        // Once this one is shown and closed, the next is asked for at once.
        retry.wait = FIRST_RETRY_SECONDS;
        retry.due = 0;
        return;
    }
    if (showing || now < retry.due) {
        return;
    }
    (this->*request)();
    retry.due = now + retry.wait;
    retry.wait = std::min(retry.wait * 2, LAST_RETRY_SECONDS);
}

void AdManager::ReloadRewardedVideo() {
    if (rewardVideoAd != nullptr) {
        rewardVideoAd->LoadAd(platform::AdRequest::Default(), rewardedVideoAdsID);
    }
}

void AdManager::RequestBannerAdmob() {
    if (m_network == nullptr) {
        return;
    }
    bannerView = m_network->CreateBannerView(bannerID, platform::AdSize::Banner(), platform::AdPosition::Bottom);
    bannerView->LoadAd(platform::AdRequest::Default());
}

void AdManager::RequestInterstialAdmob() {
    if (m_network == nullptr) {
        return;
    }
    interstitial = m_network->CreateInterstitial(interstitialID);
    interstitial->LoadAd(platform::AdRequest::Default());
}

void AdManager::RequestRewardedVideoAdAdmob() {
    if (m_network == nullptr) {
        return;
    }
    Unsubscribe();
    rewardVideoAd = &m_network->RewardBasedVideo();
    m_rewardedSubscription = rewardVideoAd->OnAdRewarded(
        [this](const void* sender, const platform::Reward& reward) { HandleRewardBasedVideoRewarded(sender, reward); });
    m_closedSubscription = rewardVideoAd->OnAdClosed(
        [this](const void* sender, const platform::AdEventArgs& args) { HandleRewardBasedVideoClosed(sender, args); });
    rewardVideoAd->LoadAd(platform::AdRequest::Default(), rewardedVideoAdsID);
}

} // namespace ads
