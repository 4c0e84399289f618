// The advertising SDK as the game calls it: initialise, a banner view, an interstitial and the one
// rewarded-video object with its rewarded and closed events. A phone build puts its vendor SDK
// behind this; the desktop and the scenario runner use the house network built into the game.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// What is on the screen now, top-most first: a full-screen ad covers the banner.
enum class ShownAd { None, Banner, Interstitial, RewardedVideo };

std::string_view AdFormatName(AdFormat format);
std::string_view ShownAdName(ShownAd shown);

// The unit ids the AdMob network publishes for trying ads out.
inline constexpr std::string_view ADMOB_TEST_BANNER_ID = "ca-app-pub-3940256099942544/6300978111";
inline constexpr std::string_view ADMOB_TEST_INTERSTITIAL_ID = "ca-app-pub-3940256099942544/1033173712";
inline constexpr std::string_view ADMOB_TEST_REWARDED_VIDEO_ID = "ca-app-pub-3940256099942544/5224354917";

// Banner sizes in density-independent units, as the networks give them.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom };

// What an ad request asks for; the default request carries no targeting and no extras.
struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;
    bool IsDefault() const { return keywords.empty() && testDevices.empty(); }
    static AdRequest Default() { return {}; }
};

// The SDK's reward record: what a watched video pays, in the network's own terms.
struct Reward {
    std::string type;
    double amount = 0;
};

// The plain event data of the closed event.
struct AdEventArgs {};

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good.
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

// The SDK's single rewarded-video object.
class RewardBasedVideoAd {
public:
    using RewardedHandler = std::function<void(const void* sender, const Reward& reward)>;
    using ClosedHandler = std::function<void(const void* sender, const AdEventArgs& args)>;

    virtual ~RewardBasedVideoAd() = default;
    virtual void LoadAd(const AdRequest& request, std::string_view unitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    // Subscriptions; the number given back ends one.
    int OnAdRewarded(RewardedHandler handler);
    int OnAdClosed(ClosedHandler handler);
    void Unsubscribe(int subscription);

protected:
    void RaiseRewarded(const Reward& reward);
    void RaiseClosed();

private:
    int m_nextSubscription = 1;
    std::vector<std::pair<int, RewardedHandler>> m_rewarded;
    std::vector<std::pair<int, ClosedHandler>> m_closed;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(std::string_view appId) = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(std::string_view unitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
    virtual RewardBasedVideoAd& RewardBasedVideo() = 0;

    // What is on show now.
    virtual ShownAd Shown() const = 0;
};

} // namespace platform
