// What the game may ask about the device it runs on.
#pragma once

#include <string>

namespace platform {

struct DeviceInfo {
    std::string platformVersion;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int systemMemoryMegabytes = 0;
    std::string graphicsDeviceName;
    int graphicsMemoryMegabytes = 0;
    float dpi = 0;
};

// Reads what the desktop operating system tells (cores, memory, OS name).
DeviceInfo QueryHostDevice();

} // namespace platform
