// The simulated network's rules: a load finishes after its frames and fills or not as the script
// says; a full-screen ad shows until closed; a shown ad is spent and asks for no new one.
#include "platform/scripted_ad_network.h"

#include "platform/log.h"

#include <algorithm>

namespace platform {

namespace {

// Simulates an ad network whose loads, fills and payouts are set by its driver. Each ad handle
// shares a Slot with the network: the handle passes requests on through the link, and the network
// changes the slot's state. A load goes through StartLoad and ends in FinishLoad, either at once
// or after enough AdvanceFrame calls. Interstitials and the rewarded video then become showable,
// and Show puts one on screen until CloseFullScreen, while a loaded banner appears by itself
// unless hidden. OnShownChanged tells a derived class when to redraw.
size_t IndexOf(AdFormat format) { return static_cast<size_t>(format); }

} // namespace

// The game's objects reach the network through this link, which the network cuts when it goes.
using Link = std::shared_ptr<ScriptedAdNetwork*>;

// The network is reached through a pointer that is null once it has gone, so a banner that
// outlives it turns each call into a no-op. The same happens after Destroy.
class ScriptedAdNetwork::Banner final : public BannerView {
public:
    Banner(Link link, std::shared_ptr<Slot> slot) : m_link(std::move(link)), m_slot(std::move(slot)) {}
    void LoadAd(const AdRequest& request) override {
        if (*m_link != nullptr && !m_slot->destroyed) {
            (*m_link)->StartLoad(m_slot, request);
        }
    }
    void Show() override {
        if (*m_link != nullptr && !m_slot->destroyed) {
            ++(*m_link)->m_calls.shows[IndexOf(AdFormat::Banner)];
            // Only the wish is stored, so calling this before the load finishes is fine:
            // ShownBannerSlot also requires `loaded`.
            m_slot->wantsShown = true;
            (*m_link)->OnShownChanged();
        }
    }
    void Hide() override {
        if (*m_link != nullptr && !m_slot->destroyed) {
            m_slot->wantsShown = false;
            (*m_link)->OnShownChanged();
        }
    }
    void Destroy() override {
        if (*m_link != nullptr && !m_slot->destroyed) {
            ++(*m_link)->m_calls.bannerDestroys;
            m_slot->destroyed = true;
            m_slot->loaded = false;
            // Cancels a load in flight, as AdvanceFrame counts down only positive values.
            m_slot->framesToLoad = -1;
            (*m_link)->OnShownChanged();
        }
    }

private:
    Link m_link;
    std::shared_ptr<Slot> m_slot;
};

// Unlike a banner, an interstitial can be shown only after its load has filled, and each showing
// uses that load up.
class ScriptedAdNetwork::Interstitial final : public InterstitialAd {
public:
    Interstitial(Link link, std::shared_ptr<Slot> slot) : m_link(std::move(link)), m_slot(std::move(slot)) {}
    void LoadAd(const AdRequest& request) override {
        if (*m_link != nullptr && !m_slot->destroyed) {
            (*m_link)->StartLoad(m_slot, request);
        }
    }
    bool IsLoaded() const override { return m_slot->loaded && !m_slot->destroyed; }
    void Show() override {
        if (*m_link != nullptr && IsLoaded()) {
            (*m_link)->Show(*m_slot);
        }
    }
    void Destroy() override {
        // The slot is marked even when the network has gone, since IsLoaded reads it without going
        // through the link.
        m_slot->destroyed = true;
        m_slot->loaded = false;
        // At most one slot is showing at a time, so the ad that CloseFullScreen finds is this one.
        if (m_slot->showing && *m_link != nullptr) {
            (*m_link)->CloseFullScreen();
        }
    }

private:
    Link m_link;
    std::shared_ptr<Slot> m_slot;
};

// The network owns the single rewarded video and its one slot, reused for each load. The unit id
// therefore comes with the load request rather than at creation.
class ScriptedAdNetwork::Video final : public RewardBasedVideoAd {
public:
    Video(Link link, std::shared_ptr<Slot> slot) : m_link(std::move(link)), m_slot(std::move(slot)) {}
    void LoadAd(const AdRequest& request, std::string_view unitId) override {
        if (*m_link == nullptr) {
            return;
        }
        m_slot->unitId.assign(unitId);
        (*m_link)->m_calls.rewardedUnitIds.emplace_back(unitId);
        (*m_link)->StartLoad(m_slot, request);
    }
    bool IsLoaded() const override { return m_slot->loaded; }
    void Show() override {
        if (*m_link != nullptr && IsLoaded()) {
            (*m_link)->Show(*m_slot);
        }
    }
    using RewardBasedVideoAd::RaiseClosed;
    using RewardBasedVideoAd::RaiseRewarded;

private:
    Link m_link;
    std::shared_ptr<Slot> m_slot;
};

ScriptedAdNetwork::ScriptedAdNetwork(Log& log) : m_log(log) {
    // All handles share this one heap cell holding the network's address, so clearing it once in
    // the destructor reaches every handle.
    auto link = std::make_shared<ScriptedAdNetwork*>(this);
    m_videoSlot = std::make_shared<Slot>();
    m_videoSlot->format = AdFormat::RewardedVideo;
    m_slots.push_back(m_videoSlot);
    m_video = std::make_unique<Video>(link, m_videoSlot);
    m_link = link;
}

ScriptedAdNetwork::~ScriptedAdNetwork() { *m_link = nullptr; }

void ScriptedAdNetwork::Initialize(std::string_view appId) {
    m_calls.initializedWith.emplace_back(appId);
    if (appId.empty()) {
        m_initializeFailed = true;
        m_log.Error("ad network: cannot start without an application id; no ad will load");
        return;
    }
    m_started = true;
    m_initializeFailed = false;
}

std::unique_ptr<BannerView> ScriptedAdNetwork::CreateBannerView(std::string_view unitId, AdSize size,
                                                                AdPosition position) {
    auto slot = std::make_shared<Slot>();
    slot->format = AdFormat::Banner;
    slot->unitId.assign(unitId);
    m_slots.push_back(slot);
    m_calls.bannerUnitIds.emplace_back(unitId);
    m_calls.bannerSize = size;
    m_calls.bannerPosition = position;
    return std::make_unique<Banner>(m_link, std::move(slot));
}

std::unique_ptr<InterstitialAd> ScriptedAdNetwork::CreateInterstitial(std::string_view unitId) {
    auto slot = std::make_shared<Slot>();
    slot->format = AdFormat::Interstitial;
    slot->unitId.assign(unitId);
    m_slots.push_back(slot);
    m_calls.interstitialUnitIds.emplace_back(unitId);
    return std::make_unique<Interstitial>(m_link, std::move(slot));
}

RewardBasedVideoAd& ScriptedAdNetwork::RewardBasedVideo() { return *m_video; }

// Read when a load finishes, not when it starts, so a change also affects loads already in flight.
void ScriptedAdNetwork::SetFill(AdFormat format, bool fills) { m_fills[IndexOf(format)] = fills; }

void ScriptedAdNetwork::SetFillAll(bool fills) { m_fills.fill(fills); }

// Requests are counted even when an ad on show makes them do nothing. Otherwise the new request
// discards the ad already loaded and restarts the countdown.
void ScriptedAdNetwork::StartLoad(const std::shared_ptr<Slot>& slot, const AdRequest& request) {
    ++m_calls.loads[IndexOf(slot->format)];
    // Once a request is not the default one, this stays false.
    m_calls.requestsDefault = m_calls.requestsDefault && request.IsDefault();
    if (slot->showing) {
        return; // the ad on show stays as it is until it closes
    }
    slot->loaded = false;
    // With m_loadFrames at 2, the first AdvanceFrame leaves 1 and the second reaches 0 and
    // finishes the load. At 0 the load finishes before LoadAd returns.
    slot->framesToLoad = m_loadFrames;
    if (m_loadFrames <= 0) {
        FinishLoad(*slot);
    }
}

// StartLoad has already cleared `loaded`, so each early return leaves the slot empty until another
// LoadAd.
void ScriptedAdNetwork::FinishLoad(Slot& slot) {
    slot.framesToLoad = -1;
    const std::string what(AdFormatName(slot.format));
    // Each failure is logged once, for the request it answers.
    if (!m_started) {
        m_log.Warning("ad network: the " + what + " did not load: " +
                      (m_initializeFailed ? "the network did not start" : "the network was never initialised"));
        return;
    }
    if (slot.unitId.empty()) {
        m_log.Warning("ad network: the " + what + " did not load: it has no ad unit id");
        return;
    }
    if (!m_fills[IndexOf(slot.format)]) {
        m_log.Warning("ad network: no " + what + " for unit " + slot.unitId + " (no fill)");
        return;
    }
    slot.loaded = true;
    // Only a banner can appear just by loading; the other formats wait for Show.
    if (slot.format == AdFormat::Banner) {
        OnShownChanged();
    }
}

void ScriptedAdNetwork::AdvanceFrame() {
    // Finishing a load may call out; walk a copy.
    const auto slots = m_slots;
    // The test for a positive count skips idle slots at -1, and the decrement reaches 0 exactly
    // once per load.
    for (const auto& slot : slots) {
        if (slot->framesToLoad > 0 && --slot->framesToLoad == 0) {
            FinishLoad(*slot);
        }
    }
    // Destroyed banners and spent interstitials the game no longer holds are dropped.
    std::erase_if(m_slots, [](const std::shared_ptr<Slot>& slot) { return slot.use_count() == 1; });
}

void ScriptedAdNetwork::Show(Slot& slot) {
    // Counts the attempt even if another full-screen ad blocks it; the blocked ad stays loaded and
    // can be shown later.
    ++m_calls.shows[IndexOf(slot.format)];
    if (FullScreenSlot() != nullptr) {
        return; // one full-screen ad at a time
    }
    // A shown ad is spent: it stays on show until closed and is not loaded any more.
    slot.loaded = false;
    slot.showing = true;
    // The video slot is reused, so the mark from an earlier payout must go or this showing could
    // not pay.
    slot.paid = false;
    OnShownChanged();
}

ScriptedAdNetwork::Slot* ScriptedAdNetwork::FullScreenSlot() const {
    for (const auto& slot : m_slots) {
        if (slot->showing) {
            return slot.get();
        }
    }
    return nullptr;
}

ScriptedAdNetwork::Slot* ScriptedAdNetwork::ShownBannerSlot() const {
    // New slots are appended, so walking backwards finds the newest banner that qualifies.
    for (auto it = m_slots.rbegin(); it != m_slots.rend(); ++it) {
        const Slot& slot = **it;
        if (slot.format == AdFormat::Banner && slot.loaded && slot.wantsShown && !slot.destroyed) {
            return it->get();
        }
    }
    return nullptr;
}

bool ScriptedAdNetwork::LoadsInFlight() const {
    return std::any_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot->framesToLoad > 0; });
}

bool ScriptedAdNetwork::BannerShown() const { return ShownBannerSlot() != nullptr; }

bool ScriptedAdNetwork::RewardedVideoPaid() const { return m_videoSlot->showing && m_videoSlot->paid; }

// A full-screen ad takes precedence over a banner. Banners never set `showing`, so a full-screen
// slot that is not an interstitial is the video.
ShownAd ScriptedAdNetwork::Shown() const {
    if (const Slot* full = FullScreenSlot()) {
        return full->format == AdFormat::Interstitial ? ShownAd::Interstitial : ShownAd::RewardedVideo;
    }
    return BannerShown() ? ShownAd::Banner : ShownAd::None;
}

void ScriptedAdNetwork::FinishRewardedVideo(const Reward& reward) {
    // One video pays once, however it ends.
    if (!m_videoSlot->showing || m_videoSlot->paid) {
        return;
    }
    // Marked before the event is raised, so a handler that leads back here cannot pay twice.
    m_videoSlot->paid = true;
    m_video->RaiseRewarded(reward);
}

void ScriptedAdNetwork::CloseFullScreen() {
    Slot* full = FullScreenSlot();
    if (full == nullptr) {
        return;
    }
    // Cleared before the callbacks, so a closed handler already sees no full-screen ad and can
    // load or show the next one. An interstitial raises no event here.
    full->showing = false;
    OnShownChanged();
    if (full->format == AdFormat::RewardedVideo) {
        m_video->RaiseClosed();
    }
}

// A video that has already paid is closed without a second reward, and the result is still true.
bool ScriptedAdNetwork::PayOutRewardedVideo(const Reward& reward) {
    if (!m_videoSlot->showing) {
        return false;
    }
    FinishRewardedVideo(reward);
    CloseFullScreen();
    return true;
}

bool ScriptedAdNetwork::CloseShownAd() {
    // A banner does not count as closable here, so with only a banner on screen the result is
    // false.
    if (FullScreenSlot() == nullptr) {
        return false;
    }
    CloseFullScreen();
    return true;
}

} // namespace platform
