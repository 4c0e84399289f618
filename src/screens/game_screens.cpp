// Screen registry and the surviving objects.
#include "screens/game_screens.h"

#include "ads/ad_manager.h"
#include "diagnostics/log_manager.h"
#include "puzzle/xml_parser.h"

namespace screens {

void RegisterGameScreens(platform::Application& app) {
    app.RegisterScreen(std::string(GAME_SCREEN), BuildGameScreen);
    app.RegisterScreen(std::string(DELUXE_GAME_SCREEN), BuildGameScreen);
    app.RegisterScreen(std::string(HOME_SCREEN), BuildHomeScreen);
    app.RegisterScreen(std::string(LIBRARY_SCREEN), BuildLibraryScreen);
    app.RegisterScreen(std::string(LIBRARY_RETURN_SCREEN), BuildLibraryReturnScreen);
}

void CreatePersistentObjects(platform::Application& app, const AdSettings& ads) {
    if (puzzle::XMLParser::Instance != nullptr && puzzle::XMLParser::_created) {
        return;
    }
    platform::GameObject& loader = app.CreateRoot("PuzzleLoader");
    loader.AddComponent<puzzle::XMLParser>();
    // The log front lives as long as the loader's root.
    loader.AddComponent<diagnostics::LogManager>();
    platform::GameObject& adRoot = app.CreateRoot("AdManager");
    adRoot.AddConfiguredComponent<ads::AdManager>([&ads](ads::AdManager& manager) {
        manager.enableTestMode = ads.enableTestMode;
        manager.appID = ads.appID;
        manager.bannerID = ads.bannerID;
        manager.interstitialID = ads.interstitialID;
        manager.rewardedVideoAdsID = ads.rewardedVideoAdsID;
    });
}

} // namespace screens
