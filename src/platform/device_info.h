// What the game may ask about the device it runs on. A property the platform cannot tell stays
// empty (a blank text, an absent number) and reads as "unknown" through PropertyText.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DeviceInfo {
    std::string platformVersion;
    std::string operatingSystem;
    std::string processorType;
    std::optional<int> processorCount;
    std::optional<int> systemMemoryMegabytes;
    std::optional<int> graphicsMemoryMegabytes;
    std::optional<int> graphicsDeviceId;
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    // The display's current mode, in pixels (not the window's size).
    std::optional<int> displayWidth;
    std::optional<int> displayHeight;
};

inline constexpr std::string_view UNKNOWN_PROPERTY = "unknown";

// The property as shown to a developer: the text without surrounding blanks, the number in
// decimal, or "unknown" when there is nothing to show.
std::string PropertyText(std::string_view value);
// `text` without the `blanks` around it (what a device file or the browser pads its values with).
std::string_view Trimmed(std::string_view text, std::string_view blanks = " \t\r\n");
std::string PropertyText(const std::optional<int>& value);

// Reads what the desktop operating system tells: OS name and kernel, processor model and
// count, memory, and the first graphics card's PCI identifiers.
DeviceInfo QueryHostDevice();

} // namespace platform
