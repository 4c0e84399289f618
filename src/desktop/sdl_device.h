// The device facts SDL knows on top of what the operating system tells.
#pragma once

#include "platform/device_info.h"

struct SDL_Window;
struct SDL_Renderer;

namespace desktop {

// The host's facts, with SDL's platform name and version, the display mode of the window's
// display, and the renderer's name as the graphics device.
platform::DeviceInfo QuerySdlDevice(SDL_Window* window, SDL_Renderer* renderer);

} // namespace desktop
