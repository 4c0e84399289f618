// Showing the ads: the banner on and off, the interstitial and the rewarded video when loaded.
// New ads are asked for by the manager's frame step once these are spent.
#include "ads/ad_manager.h"

#include "platform/application.h"

#include <algorithm>

namespace ads {

AdManager* AdManager::ShowingManager() {
    const bool ownsAds = bannerView != nullptr || interstitial != nullptr || rewardVideoAd != nullptr;
    if (!ownsAds && s_owner != nullptr && s_owner != this) {
        return s_owner;
    }
    return this;
}

bool AdManager::IsInterstitialLoaded() {
    AdManager* manager = ShowingManager();
    return manager->interstitial != nullptr && manager->interstitial->IsLoaded();
}

bool AdManager::IsRewardedVideoLoaded() {
    AdManager* manager = ShowingManager();
    return manager->rewardVideoAd != nullptr && manager->rewardVideoAd->IsLoaded();
}

void AdManager::ShowBannerAdmob() {
    AdManager* manager = ShowingManager();
    if (manager->bannerView != nullptr) {
        manager->bannerView->Show();
    }
}

void AdManager::DestroyBannerAdmob() {
    AdManager* manager = ShowingManager();
    if (manager->bannerView != nullptr) {
        manager->bannerView->Destroy();
    }
}

void AdManager::ShowInterstitialAdmob() {
    AdManager* manager = ShowingManager();
    if (IsInterstitialLoaded()) {
        App().GetLog().Info("Interstitial was loaded succesfully!");
        manager->interstitial->Show();
    }
}

void AdManager::ShowInterstitialAfterCompletion() {
    // The count lives on the manager that owns the ads, so a duplicate's calls count too.
    AdManager* manager = ShowingManager();
    ++manager->m_completionsSinceInterstitial;
    if (manager->m_completionsSinceInterstitial < std::max(1, interstitialEveryCompletions) ||
        !IsInterstitialLoaded()) {
        return;
    }
    manager->m_completionsSinceInterstitial = 0;
    ShowInterstitialAdmob();
}

void AdManager::ShowRewardedVideoAdAdmob() {
    AdManager* manager = ShowingManager();
    if (IsRewardedVideoLoaded()) {
        App().GetLog().Info("Rewarded was loaded succesfully!");
        manager->rewardVideoAd->Show();
    }
}

} // namespace ads
