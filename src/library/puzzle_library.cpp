// Program-wide state of the library controller.
#include "library/puzzle_library.h"

#include "platform/settings_store.h"
#include "puzzle/settings_keys.h"

namespace library {

int32_t PuzzleLibrary::coinsGame = PuzzleLibrary::STARTING_COINS;

void PuzzleLibrary::GetCoinAds(platform::SettingsStore& store) {
    coinsGame = store.AddIntSaturated(puzzle::KEY_OPEN, REWARDED_VIDEO_COINS, coinsGame);
}

} // namespace library
