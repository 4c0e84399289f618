// The developer's debug overlay, placed by any screen's builder when the game runs in debug mode.
#pragma once

#include "platform/application.h"
#include "platform/vec.h"

namespace diagnostics {
class DebugManager;
}

namespace screens {

// The app's version as the debug menu shows it.
inline constexpr const char* APP_VERSION = "0.9.0";

// In debug mode: places the debug manager with its button in the corner at `corner` (fractions
// of the screen: {0, 0} is the bottom-left, where the game screen's keys leave room) and its
// hidden menu, and returns the manager. In a normal run: places nothing and returns nullptr.
diagnostics::DebugManager* PlaceDebugOverlay(platform::Application& app, platform::Vec2 corner = {0, 0});

} // namespace screens
