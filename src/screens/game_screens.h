// The registry of the game's screen designs, and the objects that outlive screen changes.
#pragma once

#include "platform/application.h"

#include <string_view>

namespace screens {

inline constexpr std::string_view GAME_SCREEN = "InGame1";
inline constexpr std::string_view DELUXE_GAME_SCREEN = "InGame";

// Registers every screen builder the game has.
void RegisterGameScreens(platform::Application& app);

// The puzzle loader lives on a surviving root; made once at start-up.
void CreatePersistentObjects(platform::Application& app);

// Screen builders.
void BuildGameScreen(platform::Application& app);

} // namespace screens
