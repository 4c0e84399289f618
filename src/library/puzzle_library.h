// The library screen's controller. Today only its program-wide coin copy exists; the library
// screen itself is built by the library work.
#pragma once

#include <cstdint>

namespace platform {
class SettingsStore;
}

namespace library {

class PuzzleLibrary {
public:
    // The coin balance the library holds; 50 at every program start, before anything is stored.
    static int32_t coinsGame;
    static constexpr int32_t STARTING_COINS = 50;
    static constexpr int32_t REWARDED_VIDEO_COINS = 20;

    // The rewarded-video grant: 20 coins onto the stored balance (or onto `coinsGame` while
    // nothing is stored), kept in the store and in `coinsGame`, whichever screen is showing.
    static void GetCoinAds(platform::SettingsStore& store);
};

} // namespace library
