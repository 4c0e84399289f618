// Device facts from SDL.
#include "desktop/sdl_device.h"

#include <SDL.h>

#include <string>

namespace desktop {

// Starts from the host's facts, replaces the platform version with SDL's, and fills processor
// count and memory only where the host gave none.
platform::DeviceInfo QuerySdlDevice(SDL_Window* window) {
    platform::DeviceInfo device = platform::QueryHostDevice();
    SDL_version linked{};
    // Asks the library loaded at run time, which can differ from the headers compiled against.
    SDL_GetVersion(&linked);
    device.platformVersion = std::string(SDL_GetPlatform()) + ", SDL " + std::to_string(linked.major) + "." +
                             std::to_string(linked.minor) + "." + std::to_string(linked.patch);
    if (!device.processorCount) {
        device.processorCount = SDL_GetCPUCount();
    }
    if (const int megabytes = SDL_GetSystemRAM(); !device.systemMemoryMegabytes && megabytes > 0) {
        device.systemMemoryMegabytes = megabytes;
    }
    device.graphicsDeviceName = "software, to the window's surface";
    SDL_DisplayMode mode{};
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    // SDL gives a negative index when it cannot place the window; on any failure here the display
    // size stays as the host query left it.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        device.displayWidth = mode.w;
        device.displayHeight = mode.h;
    }
    return device;
}

} // namespace desktop
