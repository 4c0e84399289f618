// The registry of the game's screen designs, and the objects that outlive screen changes.
#pragma once

#include "platform/application.h"
#include "screens/ad_settings.h"

#include <string>
#include <string_view>

namespace screens {

inline constexpr std::string_view GAME_SCREEN = "InGame1";
inline constexpr std::string_view DELUXE_GAME_SCREEN = "InGame";
inline constexpr std::string_view HOME_SCREEN = "home";
inline constexpr std::string_view LIBRARY_SCREEN = "library";
inline constexpr std::string_view LIBRARY_RETURN_SCREEN = "library1";
// The day's puzzle with the calendar of the last 30 days.
inline constexpr std::string_view DAILY_SCREEN = "daily";

// Registers every screen builder the game has.
void RegisterGameScreens(platform::Application& app);

// The puzzle loader and the ad manager live on surviving roots; made once at start-up. The ad
// manager uses the app's ad network, if one was put in before.
void CreatePersistentObjects(platform::Application& app, const AdSettings& ads = {});

// Screen builders.
void BuildGameScreen(platform::Application& app);
void BuildHomeScreen(platform::Application& app);
void BuildDailyScreen(platform::Application& app);
// The library opening on its row of entries, and ("library1", the way back from a game) on the
// list the game was opened from.
void BuildLibraryScreen(platform::Application& app);
void BuildLibraryReturnScreen(platform::Application& app);
// The catalogue among the game's files.
inline constexpr std::string_view CATALOGUE_ASSET = "catalogue.xml";
// The catalogue the library screens read: the game's own unless a test or tool names another
// file, whose magazines lie beside it; an empty name goes back to the game's own.
void SetCatalogueFile(const std::string& file);

} // namespace screens
