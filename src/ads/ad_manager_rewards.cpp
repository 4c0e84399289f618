// The rewarded video's events: a watched video pays the library's reward, whichever screen shows.
#include "ads/ad_manager.h"

#include "board/grid_manager.h"
#include "library/puzzle_library.h"
#include "platform/application.h"

namespace ads {

void AdManager::HandleRewardBasedVideoRewarded(const void*, const platform::Reward&) {
    // The network's own amount means nothing to the game: a video is worth the library's reward.
    library::PuzzleLibrary::GetCoinAds(App().Store());
    // The board keeps a copy of the balance for its prices; it takes the paid balance now, or its
    // next charge would store its old copy minus the price over the reward.
    if (board::GridManager* grid = board::GridManager::Instance) {
        grid->UpdateKeyOpen();
    }
}

void AdManager::HandleRewardBasedVideoClosed(const void*, const platform::AdEventArgs&) {}

} // namespace ads
