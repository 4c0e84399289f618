// The house ads in the scene: the banner strip, the interstitial and the rewarded video panels,
// their timers and their close buttons.
#include "platform/house_ad_network.h"

#include "platform/application.h"
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Reference-pixel measures of the panels. The full-screen card stands its picture, title, line
// and action at these distances from its top.
constexpr float CARD_WIDTH = 900;
constexpr float CARD_HEIGHT = 1300;
constexpr float PICTURE_TOP = 140;
constexpr float PICTURE_SIDE = 620;
constexpr float TITLE_TOP = 790;
constexpr float LINE_TOP = 890;
constexpr float ACTION_TOP = 1040;
// A screen lower than the card takes the room from its picture, down to this side, before the
// card draws smaller: its texts and buttons keep their size.
constexpr float LEAST_PICTURE_SIDE = 240;
constexpr float BANNER_CONTENT_WIDTH = 1080;
// Reference pixels: 44 and 12 CSS pixels on a phone 360 pixels wide.
constexpr float THUMB = 132;
constexpr int SMALLEST_TEXT = 36;
constexpr float ACTION_WIDTH = 190;

GameObject& Place(GameObject& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec3 position, Vec2 size) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.anchor = anchor;
    child.pivot = pivot;
    child.localPosition = position;
    child.size = size;
    return child;
}

Image& Picture(GameObject& object, const Color& color, std::string_view sprite, bool catchesTaps) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetSprite(sprite);
    image.raycastTarget = catchesTaps;
    return image;
}

Text& Label(GameObject& object, int fontSize, const Color& color, bool bold,
            TextAlignment alignment = TextAlignment::Center) {
    Text& text = object.AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    text.bold = bold;
    text.alignment = alignment;
    return text;
}

std::string WithSeconds(const std::string& prefix, float seconds, const std::string& suffix) {
    return prefix + std::to_string(static_cast<int>(std::ceil(seconds))) + suffix;
}

} // namespace

HouseAdNetwork& HouseAdNetwork::Install(Application& app, HouseAdDesign design) {
    GameObject& root = app.CreateRoot("HouseAds", RenderSpace::Overlay);
    root.DontDestroyOnLoad();
    root.sortOrder = SORT_ORDER;
    root.ignoresBottomInset = true;
    auto& network = root.AddComponent<HouseAdNetwork>(app.GetLog(), std::move(design));
    app.SetAdNetwork(&network);
    return network;
}

HouseAdNetwork::HouseAdNetwork(Log& log, HouseAdDesign design) : ScriptedAdNetwork(log), m_design(std::move(design)) {
    SetLoadFrames(m_design.loadFrames);
}

void HouseAdNetwork::Awake() {
    m_root = &gameObject();
    BuildBanner(*m_root);
    BuildFullScreen(*m_root, m_interstitial, "AdInterstitial", m_design.interstitial);
    BuildFullScreen(*m_root, m_rewarded, "AdRewarded", m_design.rewarded);
    m_interstitial.close->AddOnClick([this] { OnClosePressed(AdFormat::Interstitial); });
    m_rewarded.close->AddOnClick([this] { OnClosePressed(AdFormat::RewardedVideo); });
    m_banner.actionButton->AddOnClick([this] { OnActionPressed(AdFormat::Banner); });
    m_interstitial.actionButton->AddOnClick([this] { OnActionPressed(AdFormat::Interstitial); });
    m_rewarded.actionButton->AddOnClick([this] { OnActionPressed(AdFormat::RewardedVideo); });
    LayOut();
    Refresh();
}

void HouseAdNetwork::OnDestroy() {
    if (App().Ads() == this) {
        App().SetAdNetwork(nullptr);
        App().SetBottomInset(0);
    }
}

void HouseAdNetwork::BuildBanner(GameObject& root) {
    GameObject& strip = Place(root, "AdBanner", {0.5f, 0}, {0.5f, 0}, {}, {root.size.x, m_design.bannerHeight});
    // The strip takes its own taps: a tap on it never reaches the game.
    Picture(strip, Color::White(), "bar", true);
    m_banner.root = &strip;
    const float height = m_design.bannerHeight;
    GameObject& content =
        Place(strip, "AdContent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {BANNER_CONTENT_WIDTH, height});
    GameObject& picture =
        Place(content, "AdPicture", {0, 0.5f}, {0, 0.5f}, {40, 0, 0}, {height * 0.8f, height * 0.8f});
    Image& art = Picture(picture, Color::White(), "", false);
    // The ad mark sits in the corner, as the networks put theirs.
    GameObject& badge = Place(content, "AdBadge", {0, 1}, {0, 1}, {}, {110, 44});
    Picture(badge, {1, 0.8f, 0.2f, 1}, "", false);
    Label(badge, SMALLEST_TEXT, {0.1f, 0.1f, 0.1f, 1}, true).SetText(m_design.adBadge);
    // The title on one line above a line of up to two; the action and the close at the right,
    // each big enough for a thumb.
    const float textLeft = 60 + height * 0.8f;
    const float textWidth = BANNER_CONTENT_WIDTH - textLeft - THUMB - ACTION_WIDTH - 30;
    GameObject& title = Place(content, "AdTitle", {0, 0.5f}, {0, 0.5f}, {textLeft, height * 0.27f, 0},
                              {textWidth, height * 0.3f});
    m_banner.title = &Label(title, 40, Color::Black(), true, TextAlignment::Left);
    m_banner.title->singleLine = true;
    GameObject& line = Place(content, "AdLine", {0, 0.5f}, {0, 0.5f}, {textLeft, -height * 0.17f, 0},
                             {textWidth, height * 0.5f});
    m_banner.line = &Label(line, SMALLEST_TEXT, Color::Black(), false, TextAlignment::Left);
    GameObject& action = Place(content, "AdAction", {1, 0.5f}, {1, 0.5f}, {-THUMB - 14, 0, 0}, {ACTION_WIDTH, THUMB});
    Picture(action, m_design.button, "button", true).cornerRadius = 0.25f;
    m_banner.action = &Label(action, 40, m_design.buttonText, true);
    m_banner.action->singleLine = true;
    m_banner.actionButton = &action.AddComponent<Button>();
    // A small disc to look at, a thumb's square to press.
    GameObject& close = Place(content, "AdCloseButton", {1, 0.5f}, {1, 0.5f}, {-4, 0, 0}, {THUMB, THUMB});
    Picture(close, {0, 0, 0, 0}, "", true);
    GameObject& disc = Place(close, "AdCloseDisc", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {76, 76});
    Picture(disc, {0, 0, 0, 0.35f}, "", false).cornerRadius = 0.5f;
    m_banner.close = &close.AddComponent<Button>();
    m_banner.closeCaption = &Label(disc, 44, Color::White(), true);
    m_banner.closeCaption->SetText("×");
    m_banner.close->AddOnClick([this] { OnClosePressed(AdFormat::Banner); });
    m_banner.picture = &art;
    strip.SetActive(false);
}

void HouseAdNetwork::BuildFullScreen(GameObject& root, Panel& panel, const std::string& name,
                                     const HouseAdCreative& creative) {
    GameObject& screen = Place(root, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, root.size);
    // The shade covers the whole screen: while the ad shows, taps reach only the ad.
    Picture(screen, m_design.shade, "", true);
    panel.root = &screen;
    GameObject& card = Place(screen, "AdCard", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20, 0}, {CARD_WIDTH, CARD_HEIGHT});
    Picture(card, creative.background, "panel", true).cornerRadius = 0.04f;
    GameObject& badge = Place(card, "AdBadge", {0, 1}, {0, 1}, {30, -30, 0}, {130, 56});
    Picture(badge, {1, 0.8f, 0.2f, 1}, "", false).cornerRadius = 0.3f;
    Label(badge, SMALLEST_TEXT, {0.1f, 0.1f, 0.1f, 1}, true).SetText(m_design.adBadge);
    GameObject& close = Place(card, "AdCloseButton", {1, 1}, {1, 1}, {-30, -24, 0}, {300, THUMB});
    Picture(close, {0.15f, 0.16f, 0.2f, 1}, "", true).cornerRadius = 0.5f;
    panel.close = &close.AddComponent<Button>();
    panel.closeCaption = &Label(close, SMALLEST_TEXT, Color::White(), true);
    GameObject& picture =
        Place(card, "AdPicture", {0.5f, 1}, {0.5f, 1}, {0, -PICTURE_TOP, 0}, {PICTURE_SIDE, PICTURE_SIDE});
    panel.picture = &Picture(picture, Color::White(), "", false);
    GameObject& title = Place(card, "AdTitle", {0.5f, 1}, {0.5f, 1}, {0, -TITLE_TOP, 0}, {840, 90});
    panel.title = &Label(title, 60, creative.text, true);
    GameObject& line = Place(card, "AdLine", {0.5f, 1}, {0.5f, 1}, {0, -LINE_TOP, 0}, {840, 130});
    panel.line = &Label(line, 40, creative.text, false);
    GameObject& action = Place(card, "AdAction", {0.5f, 1}, {0.5f, 1}, {0, -ACTION_TOP, 0}, {560, THUMB});
    Picture(action, m_design.button, "button", true).cornerRadius = 0.25f;
    panel.action = &Label(action, 44, m_design.buttonText, true);
    panel.actionButton = &action.AddComponent<Button>();
    // The countdown's line takes two lines of the smallest text rather than shrink on one.
    GameObject& status = Place(card, "AdStatus", {0.5f, 0}, {0.5f, 0}, {0, 16, 0}, {840, 100});
    panel.status = &Label(status, 36, creative.text, true);
    Fill(panel, creative);
    screen.SetActive(false);
}

void HouseAdNetwork::Fill(Panel& panel, const HouseAdCreative& creative) {
    panel.picture->SetSprite(creative.picture);
    panel.picture->SetColor(creative.accent);
    panel.title->SetText(creative.title);
    panel.title->SetColor(creative.text);
    panel.line->SetText(creative.line);
    panel.line->SetColor(creative.text);
    panel.action->SetText(creative.action);
    panel.advertised = creative.picture;
    if (panel.actionButton != nullptr) {
        panel.actionButton->gameObject().SetActive(!creative.action.empty());
    }
}

void HouseAdNetwork::LayOut() {
    const Vec2 size = m_root->size;
    if (size == m_laidOutFor) {
        return;
    }
    m_laidOutFor = size;
    m_banner.root->size = {size.x, m_design.bannerHeight};
    m_interstitial.root->size = size;
    m_rewarded.root->size = size;
    // A screen lower than the card (a phone held sideways) takes the room from the picture first;
    // only a screen lower still draws the card smaller.
    const float room = size.y - 40;
    const float given = std::clamp(CARD_HEIGHT - room, 0.0f, PICTURE_SIDE - LEAST_PICTURE_SIDE);
    const float height = CARD_HEIGHT - given;
    const float fit = std::min(1.0f, room / height);
    for (Panel* panel : {&m_interstitial, &m_rewarded}) {
        GameObject* card = panel->root->Find("AdCard");
        if (card == nullptr) {
            continue;
        }
        card->size.y = height;
        card->localScale = {fit, fit, 1};
        // A little above the middle where the screen leaves room, in the middle where it does not.
        card->localPosition.y = std::clamp((room - height * fit) / 2, 0.0f, 20.0f);
        const float side = PICTURE_SIDE - given;
        panel->picture->gameObject().size = {side, side};
        panel->title->gameObject().localPosition.y = -(TITLE_TOP - given);
        panel->line->gameObject().localPosition.y = -(LINE_TOP - given);
        panel->action->gameObject().localPosition.y = -(ACTION_TOP - given);
    }
}

bool HouseAdNetwork::WantsFrames() const {
    return LoadsInFlight() || Shown() == ShownAd::Interstitial || Shown() == ShownAd::RewardedVideo;
}

Sequence HouseAdNetwork::KeepFramesComing() {
    // A running sequence is timed work: a window that sleeps while idle keeps its frames coming.
    while (WantsFrames()) {
        co_await NextFrame{};
    }
}

void HouseAdNetwork::Update() {
    if (WantsFrames() && !HasRunningCoroutines()) {
        StartCoroutine(KeepFramesComing());
    }
    AdvanceFrame();
    LayOut();
    if (Shown() == ShownAd::Interstitial || Shown() == ShownAd::RewardedVideo) {
        m_fullScreenSeconds += App().GetTime().unscaledDeltaTime;
        if (Shown() == ShownAd::RewardedVideo && RewardedSecondsLeft() <= 0) {
            FinishRewardedVideo(m_design.reward);
        }
    }
    Refresh();
}

float HouseAdNetwork::InterstitialCloseIn() const {
    return Shown() == ShownAd::Interstitial ? std::max(0.0f, m_design.interstitialCloseDelay - m_fullScreenSeconds)
                                            : 0.0f;
}

float HouseAdNetwork::RewardedSecondsLeft() const {
    return Shown() == ShownAd::RewardedVideo ? std::max(0.0f, m_design.rewardedSeconds - m_fullScreenSeconds)
                                             : 0.0f;
}

void HouseAdNetwork::OnShownChanged() {
    if (!attached() || m_root == nullptr) {
        return;
    }
    const ShownAd shown = Shown();
    if (shown != m_lastShown && (shown == ShownAd::Interstitial || shown == ShownAd::RewardedVideo)) {
        m_fullScreenSeconds = 0;
    }
    m_lastShown = shown;
    // A newly loaded banner brings the next advertisement.
    if (const Slot* banner = ShownBannerSlot(); banner != nullptr && banner != m_bannerSlot) {
        m_bannerSlot = banner;
        if (!m_design.banners.empty()) {
            const HouseAdCreative& creative = m_design.banners[m_nextBanner++ % m_design.banners.size()];
            m_banner.root->GetComponent<Image>()->SetColor(creative.background);
            Fill(m_banner, creative);
        }
    }
    Refresh();
}

void HouseAdNetwork::Refresh() {
    const ShownAd shown = Shown();
    const bool fullScreen = shown == ShownAd::Interstitial || shown == ShownAd::RewardedVideo;
    // Under a full-screen ad the banner is covered, but its strip stays kept so nothing jumps.
    m_banner.root->SetActive(BannerShown() && !fullScreen);
    App().SetBottomInset(BannerShown() ? m_design.bannerHeight : 0);
    m_interstitial.root->SetActive(shown == ShownAd::Interstitial);
    m_rewarded.root->SetActive(shown == ShownAd::RewardedVideo);
    if (shown == ShownAd::Interstitial) {
        const float wait = InterstitialCloseIn();
        m_interstitial.close->interactable = wait <= 0;
        m_interstitial.closeCaption->SetText(
            wait > 0 ? WithSeconds(m_design.closeWaitPrefix, wait, m_design.closeWaitSuffix) : m_design.closeCaption);
        m_interstitial.status->SetText("");
    } else if (shown == ShownAd::RewardedVideo) {
        const bool paid = RewardedVideoPaid();
        m_rewarded.close->interactable = true;
        m_rewarded.closeCaption->SetText(m_design.closeCaption);
        m_rewarded.status->SetText(paid ? m_design.rewardedDone
                                        : WithSeconds(m_design.countdownPrefix, RewardedSecondsLeft(),
                                                      m_design.countdownSuffix) +
                                              " · " + m_design.earlyCloseNote);
    }
}

void HouseAdNetwork::OnActionPressed(AdFormat format) {
    const Panel& panel = format == AdFormat::Banner         ? m_banner
                         : format == AdFormat::Interstitial ? m_interstitial
                                                            : m_rewarded;
    const std::string advertised = panel.advertised;
    GetLog().Info("ad action: " + advertised);
    if (format == AdFormat::Interstitial) {
        // The ad's own wait still holds: its action closes it only when its close would.
        if (InterstitialCloseIn() > 0) {
            return;
        }
        CloseFullScreen();
    } else if (format == AdFormat::RewardedVideo) {
        CloseFullScreen();
    }
    if (onAction) {
        onAction(advertised);
    }
}

void HouseAdNetwork::OnClosePressed(AdFormat format) {
    if (format == AdFormat::Banner) {
        // The player puts the banner away; the game gets its strip back.
        if (Slot* banner = ShownBannerSlot()) {
            banner->wantsShown = false;
        }
        OnShownChanged();
        return;
    }
    if (format == AdFormat::Interstitial && InterstitialCloseIn() > 0) {
        return;
    }
    CloseFullScreen();
}

} // namespace platform
