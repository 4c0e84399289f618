// The rewarded video's events: a watched video pays its reward into the player's progress, whichever
// screen shows; the screen on show hears of it there.
#include "ads/ad_manager.h"

#include "platform/application.h"
#include "progress/player_progress.h"

namespace ads {

void AdManager::HandleRewardBasedVideoRewarded(const void*, const platform::Reward&) {
    // The network's own amount means nothing to the game: a video is worth the game's reward.
    progress::PlayerProgress(App().Store()).PayVideoReward();
}

void AdManager::HandleRewardBasedVideoClosed(const void*, const platform::AdEventArgs&) {}

} // namespace ads
