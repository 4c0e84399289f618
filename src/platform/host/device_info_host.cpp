// Device facts on a desktop host, read from the standard library and the Linux proc and sys files.
// Built for the desktop and the headless runner only; the browser asks the browser.
#include "platform/device_info.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/utsname.h>
#endif

namespace platform {

namespace {

// Fills a DeviceInfo from small text files and system calls, leaving a property empty when its
// source is absent or unreadable. QueryHostDevice drives the work: FirstValueOf picks one field
// out of a "name: value" or "name=value" file, while WholeFile and HexNumber read the files that
// hold a single PCI number. A field matches by the start of its line, and the first such line with
// a separator wins.
std::string FirstValueOf(const char* file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) {
            const size_t colon = line.find_first_of(":=");
            if (colon != std::string::npos) {
                return std::string(Trimmed(std::string_view(line).substr(colon + 1), " \t\r\""));
            }
        }
    }
    return {};
}

std::string WholeFile(const char* file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    // Trimmed returns a view into the temporary string, so the copy must be made in this same
    // expression. A file that cannot be opened gives an empty text.
    return std::string(Trimmed(text.str()));
}

// "0x8086" and the like, as the sys files write PCI identifiers.
std::optional<int> HexNumber(std::string_view text) {
    // from_chars does not accept a "0x" prefix even in base 16, so it is removed first.
    if (text.rfind("0x", 0) == 0) {
        text.remove_prefix(2);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be one number that fits an int: "0x8086" gives 32902, while "0x80 86"
    // gives nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// An identifier outside this list is shown as the raw text from the file, so it is still reported.
std::string VendorName(int pciVendor, std::string_view raw) {
    switch (pciVendor) {
    case 0x8086:
        return "Intel";
    case 0x10de:
        return "NVIDIA";
    case 0x1002:
        return "AMD";
    case 0x1af4:
        return "Red Hat (virtio)";
    case 0x15ad:
        return "VMware";
    default:
        return std::string(raw);
    }
}

} // namespace

DeviceInfo QueryHostDevice() {
    DeviceInfo info;
    // The library returns 0 when it cannot tell the number, and the count then stays absent.
    if (const unsigned cores = std::thread::hardware_concurrency(); cores > 0) {
        info.processorCount = static_cast<int>(cores);
    }
    info.processorType = FirstValueOf("/proc/cpuinfo", "model name");
    std::istringstream memory(FirstValueOf("/proc/meminfo", "MemTotal"));
    long kilobytes = 0;
    // Reads the leading number and ignores the unit after it: "16384256 kB" becomes 16000
    // megabytes, rounded down.
    if (memory >> kilobytes && kilobytes > 0) {
        info.systemMemoryMegabytes = static_cast<int>(kilobytes / 1024);
    }
    info.operatingSystem = FirstValueOf("/etc/os-release", "PRETTY_NAME");
#if defined(__unix__) || defined(__APPLE__)
    utsname host{};
    if (uname(&host) == 0) {
        const std::string kernel = std::string(host.sysname) + " " + host.release;
        // The kernel follows the system's name in brackets, or stands alone when the release file
        // gave no name.
        info.operatingSystem = info.operatingSystem.empty() ? kernel : info.operatingSystem + " (" + kernel + ")";
    }
#endif
    const std::string vendor = WholeFile("/sys/class/drm/card0/device/vendor");
    // The vendor is set only if the text is a valid number, so other content in the file is not
    // shown as a name.
    if (const std::optional<int> pciVendor = HexNumber(vendor)) {
        info.graphicsDeviceVendor = VendorName(*pciVendor, vendor);
    }
    info.graphicsDeviceId = HexNumber(WholeFile("/sys/class/drm/card0/device/device"));
    return info;
}

} // namespace platform
