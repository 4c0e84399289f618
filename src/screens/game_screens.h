// The registry of the game's screen designs, and the objects that outlive screen changes.
#pragma once

#include "platform/application.h"
#include "screens/ad_settings.h"

#include <string_view>

namespace screens {

inline constexpr std::string_view GAME_SCREEN = "InGame1";
inline constexpr std::string_view DELUXE_GAME_SCREEN = "InGame";

// Registers every screen builder the game has.
void RegisterGameScreens(platform::Application& app);

// The puzzle loader and the ad manager live on surviving roots; made once at start-up. The ad
// manager uses the app's ad network, if one was put in before.
void CreatePersistentObjects(platform::Application& app, const AdSettings& ads = {});

// Screen builders.
void BuildGameScreen(platform::Application& app);

} // namespace screens
