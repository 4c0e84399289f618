// The rewarded video's event lists, shared by every network.
#include "platform/ad_network.h"

#include <algorithm>

namespace platform {

// Gives the log-style names of ad formats and shown ads, and keeps the rewarded video's handlers
// in two lists that the Raise methods call in order of subscription.
std::string_view AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::RewardedVideo:
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enum.
        break;
    }
    return "rewarded video";
}

std::string_view ShownAdName(ShownAd shown) {
    switch (shown) {
    case ShownAd::None:
        return "none";
    case ShownAd::Banner:
        return "banner";
    case ShownAd::Interstitial:
        return "interstitial";
    case ShownAd::RewardedVideo:
        break;
    }
    return "rewarded";
}

// Both events draw their numbers from one counter, so a number is in one list at most and
// Unsubscribe can search both without ending the wrong subscription.
int RewardBasedVideoAd::OnAdRewarded(RewardedHandler handler) {
    m_rewarded.emplace_back(m_nextSubscription, std::move(handler));
    return m_nextSubscription++;
}

int RewardBasedVideoAd::OnAdClosed(ClosedHandler handler) {
    m_closed.emplace_back(m_nextSubscription, std::move(handler));
    return m_nextSubscription++;
}

void RewardBasedVideoAd::Unsubscribe(int subscription) {
    std::erase_if(m_rewarded, [subscription](const auto& entry) { return entry.first == subscription; });
    std::erase_if(m_closed, [subscription](const auto& entry) { return entry.first == subscription; });
}

void RewardBasedVideoAd::RaiseRewarded(const Reward& reward) {
    // A handler may unsubscribe itself: walk a copy.
    const auto handlers = m_rewarded;
    for (const auto& [id, handler] : handlers) {
        handler(this, reward);
    }
}

void RewardBasedVideoAd::RaiseClosed() {
    // Copied for the same reason as in RaiseRewarded; a handler unsubscribed during the walk is
    // still called this once.
    const auto handlers = m_closed;
    for (const auto& [id, handler] : handlers) {
        handler(this, AdEventArgs{});
    }
}

} // namespace platform
