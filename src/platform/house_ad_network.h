// The house-ad network built into the game: the simulated network's rules with its ads drawn in
// the scene. The banner is a strip at the bottom; the interstitial covers the screen and can be
// closed after a few seconds; the rewarded video counts down and pays when it ends, and closing it
// early pays nothing. What the ads say and show is the screen design's (HouseAdDesign).
#pragma once

#include "platform/component.h"
#include "platform/scripted_ad_network.h"
#include "platform/vec.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Application;
class Button;
class GameObject;
class Image;
class Text;

// One advertisement: a named picture the renderer draws, a title, a line and a call to action.
struct HouseAdCreative {
    std::string picture;
    std::string title;
    std::string line;
    std::string action;
    Color background = Color::White();
    Color accent = Color::Black();
    Color text = Color::Black();
};

struct HouseAdDesign {
    // Banners are taken in turn, one per banner load.
    std::vector<HouseAdCreative> banners;
    HouseAdCreative interstitial;
    HouseAdCreative rewarded;
    // The banner strip's height in reference pixels.
    float bannerHeight = 150;
    float interstitialCloseDelay = 3;
    float rewardedSeconds = 15;
    int loadFrames = 5;
    // The reward record the network's video carries (the game decides what it pays).
    Reward reward{"koin", 10};
    // Texts around the ads.
    std::string adBadge;
    std::string closeCaption;
    // Shown with the seconds left before the interstitial can be closed: prefix, seconds, suffix.
    std::string closeWaitPrefix;
    std::string closeWaitSuffix;
    std::string countdownPrefix;
    std::string countdownSuffix;
    std::string rewardedDone;
    std::string earlyCloseNote;
    Color shade{0, 0, 0, 0.78f};
    Color button{0.2f, 0.48f, 0.78f, 1};
    Color buttonText = Color::White();
};

class HouseAdNetwork final : public Component, public ScriptedAdNetwork {
public:
    // Draw order of the ads' root: above every screen.
    static constexpr int SORT_ORDER = 1000;

    // Puts the network on a root that survives screen changes and hands it to the app.
    static HouseAdNetwork& Install(Application& app, HouseAdDesign design);

    HouseAdNetwork(Log& log, HouseAdDesign design);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Seconds until the interstitial's close button works, and of the video's countdown (0 when
    // none is on show).
    float InterstitialCloseIn() const;
    float RewardedSecondsLeft() const;

    // What a tap on an ad's call to action opens: the game is told the advertisement's picture
    // name (what it advertises). A full-screen ad closes first. An ad without an action text
    // shows no action button.
    std::function<void(const std::string& advertised)> onAction;

private:
    struct Panel {
        GameObject* root = nullptr;
        Image* picture = nullptr;
        Text* title = nullptr;
        Text* line = nullptr;
        Text* action = nullptr;
        Button* actionButton = nullptr;
        // The advertisement on show: what its action opens.
        std::string advertised;
        Text* status = nullptr;
        Button* close = nullptr;
        Text* closeCaption = nullptr;
    };

    void OnShownChanged() override;
    void BuildBanner(GameObject& root);
    void BuildFullScreen(GameObject& root, Panel& panel, const std::string& name, const HouseAdCreative& creative);
    void Fill(Panel& panel, const HouseAdCreative& creative);
    void LayOut();
    void Refresh();
    void OnClosePressed(AdFormat format);
    void OnActionPressed(AdFormat format);
    // Loads in flight and full-screen ads with their timers want every frame.
    bool WantsFrames() const;
    Sequence KeepFramesComing();

    HouseAdDesign m_design;
    GameObject* m_root = nullptr;
    Panel m_banner;
    Panel m_interstitial;
    Panel m_rewarded;
    ShownAd m_lastShown = ShownAd::None;
    const Slot* m_bannerSlot = nullptr;
    size_t m_nextBanner = 0;
    float m_fullScreenSeconds = 0;
    Vec2 m_laidOutFor;
};

} // namespace platform
