// The shared start-up, in the order its parts rely on: the ad network before the ad manager
// that finds it, the surviving objects before the notice drawn above them.
#include "screens/game_start.h"

#include "screens/game_screens.h"
#include "screens/store_notice.h"

namespace screens {

platform::HouseAdNetwork* StartGame(platform::Application& app, const GameStart& start) {
    RegisterGameScreens(app);
    platform::HouseAdNetwork* network = start.houseAds ? &InstallHouseAdNetwork(app) : nullptr;
    if (network != nullptr && start.houseAdLoadFrames > 0) {
        network->SetLoadFrames(start.houseAdLoadFrames);
    }
    CreatePersistentObjects(app, start.ads);
    ShowStoreNoticeIfNeeded(app);
    app.Frame(0);
    return network;
}

} // namespace screens
