// A simulated ad network that a script drives: fill or no fill per format, the rewarded video paid
// out or closed early on command, and a record of what the game asked of it. Unit tests use it
// as it is; the house network draws its ads on top of the same rules.
#pragma once

#include "platform/ad_network.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Log;

class ScriptedAdNetwork : public AdNetwork {
public:
    explicit ScriptedAdNetwork(Log& log);
    ~ScriptedAdNetwork() override;

    void Initialize(std::string_view appId) override;
    std::unique_ptr<BannerView> CreateBannerView(std::string_view unitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;
    RewardBasedVideoAd& RewardBasedVideo() override;
    ShownAd Shown() const override;

    // Whether loads of that format succeed from now on (every format fills at first).
    void SetFill(AdFormat format, bool fills);
    void SetFillAll(bool fills);
    // Frames a load takes; 0 finishes it inside LoadAd.
    void SetLoadFrames(int frames) { m_loadFrames = frames; }
    // One frame passes: loads in flight count down and finish.
    void AdvanceFrame();

    // The rewarded video on show pays `reward` out and closes; false when none is on show.
    bool PayOutRewardedVideo(const Reward& reward = {"koin", 10});
    // The full-screen ad on show closes with no reward; false when none is on show.
    bool CloseShownAd();

    bool BannerShown() const;
    // Whether the rewarded video on show has paid out already.
    bool RewardedVideoPaid() const;

    // What the game asked of the network, in the order it asked.
    struct Calls {
        std::vector<std::string> initializedWith;
        std::vector<std::string> bannerUnitIds;
        std::vector<std::string> interstitialUnitIds;
        std::vector<std::string> rewardedUnitIds;
        std::array<int, 3> loads{};
        std::array<int, 3> shows{};
        int bannerDestroys = 0;
        AdSize bannerSize;
        AdPosition bannerPosition = AdPosition::Top;
        // Every request so far was the default one.
        bool requestsDefault = true;
    };
    const Calls& Record() const { return m_calls; }

    // One ad object's state, shared with the object the game holds.
    struct Slot {
        AdFormat format = AdFormat::Banner;
        std::string unitId;
        bool loaded = false;
        int framesToLoad = -1; // -1: no load in flight
        bool wantsShown = true; // a banner shows itself once loaded until hidden
        bool showing = false;   // a full-screen ad on show
        bool paid = false;      // the rewarded video on show has paid out
        bool destroyed = false;
    };

protected:
    // The slot of the full-screen ad on show (nullptr: none), and the newest live banner.
    Slot* FullScreenSlot() const;
    Slot* ShownBannerSlot() const;
    Log& GetLog() const { return m_log; }
    bool LoadsInFlight() const;
    // Something shown changed; the house network redraws.
    virtual void OnShownChanged() {}
    // The rewarded video on show pays out (the house network's countdown ends); it stays on show.
    void FinishRewardedVideo(const Reward& reward);
    // The full-screen ad on show goes; a rewarded video raises its closed event.
    void CloseFullScreen();

private:
    class Banner;
    class Interstitial;
    class Video;
    friend class Banner;
    friend class Interstitial;
    friend class Video;

    void StartLoad(const std::shared_ptr<Slot>& slot, const AdRequest& request);
    void FinishLoad(Slot& slot);
    void Show(Slot& slot);

    Log& m_log;
    std::shared_ptr<ScriptedAdNetwork*> m_link;
    bool m_started = false;
    bool m_initializeFailed = false;
    std::array<bool, 3> m_fills{true, true, true};
    int m_loadFrames = 0;
    Calls m_calls;
    std::vector<std::shared_ptr<Slot>> m_slots;
    std::unique_ptr<Video> m_video;
    std::shared_ptr<Slot> m_videoSlot;
};

} // namespace platform
