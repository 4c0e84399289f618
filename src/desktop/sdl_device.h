// The device facts SDL knows on top of what the operating system tells.
#pragma once

#include "platform/device_info.h"

struct SDL_Window;

namespace desktop {

// The host's facts, with SDL's platform name and version, the display mode of the window's
// display, and the graphics device: the game's own drawing, shown on the window's surface.
platform::DeviceInfo QuerySdlDevice(SDL_Window* window);

} // namespace desktop
