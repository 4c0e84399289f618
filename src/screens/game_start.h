// The one start-up every program shares (the desktop window, the browser, the scenario runner,
// tests, benchmarks, the fuzz target): screens registered, ads chosen, the surviving objects
// made, the notice when progress will not be kept, and the first frame run.
#pragma once

#include "platform/application.h"
#include "platform/house_ad_network.h"
#include "screens/ad_settings.h"

namespace screens {

struct GameStart {
    // The house ad network; off, the game plays without any network (tts --no-ads, tests).
    bool houseAds = false;
    // Frames the house network takes to load an ad (0: its own pace); set before the ad manager
    // asks, since it asks in the first frame.
    int houseAdLoadFrames = 0;
    AdSettings ads = {};
};

// Starts the game in `app`, on no screen yet. Returns the house network when one was put in, so
// a script can steer it.
platform::HouseAdNetwork* StartGame(platform::Application& app, const GameStart& start = {});

} // namespace screens
