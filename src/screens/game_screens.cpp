// Screen registry and the surviving objects.
#include "screens/game_screens.h"

#include "ads/ad_manager.h"
#include "diagnostics/log_manager.h"
#include "puzzle/xml_parser.h"
#include "screens/theme_palette.h"

namespace screens {

namespace {

// Every screen is built in the look the player chose, as the store holds it now.
template <void (*BUILD)(platform::Application&)>
void InChosenLook(platform::Application& app) {
    UseStoredTheme(app.Store());
    BUILD(app);
}

} // namespace

void RegisterGameScreens(platform::Application& app) {
    app.RegisterScreen(std::string(GAME_SCREEN), InChosenLook<BuildGameScreen>);
    app.RegisterScreen(std::string(DELUXE_GAME_SCREEN), InChosenLook<BuildGameScreen>);
    app.RegisterScreen(std::string(HOME_SCREEN), InChosenLook<BuildHomeScreen>);
    app.RegisterScreen(std::string(DAILY_SCREEN), InChosenLook<BuildDailyScreen>);
    app.RegisterScreen(std::string(LIBRARY_SCREEN), InChosenLook<BuildLibraryScreen>);
    app.RegisterScreen(std::string(LIBRARY_RETURN_SCREEN), InChosenLook<BuildLibraryReturnScreen>);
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
        manager.interstitialEveryCompletions = ads.interstitialEveryCompletions;
    });
}

} // namespace screens
