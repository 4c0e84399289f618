// The system's back action (the browser's back button, a phone's back key): one screen back,
// the game to the library, the library to the home screen.
#pragma once

#include "platform/application.h"

namespace screens {

// Whether the screen on show has a screen to go back to (the home screen has none: back leaves
// the game there).
bool HasScreenBehind(const platform::Application& app);

// Goes one screen back, as the screen's own button would; false on the home screen, where the
// action is the system's.
bool GoBackOneScreen(platform::Application& app);

} // namespace screens
