// Device facts on a desktop host, read from the standard library and the Linux proc files.
#include "platform/device_info.h"

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace platform {

namespace {

std::string FirstValueOf(const char* file, const std::string& field) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) {
            const size_t colon = line.find_first_of(":=");
            if (colon != std::string::npos) {
                std::string value = line.substr(colon + 1);
                const size_t first = value.find_first_not_of(" \t\"");
                const size_t last = value.find_last_not_of(" \t\"");
                return first == std::string::npos ? std::string{} : value.substr(first, last - first + 1);
            }
        }
    }
    return {};
}

} // namespace

DeviceInfo QueryHostDevice() {
    DeviceInfo info;
    info.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    info.processorType = FirstValueOf("/proc/cpuinfo", "model name");
    std::istringstream memory(FirstValueOf("/proc/meminfo", "MemTotal"));
    long kilobytes = 0;
    memory >> kilobytes;
    info.systemMemoryMegabytes = static_cast<int>(kilobytes / 1024);
    info.operatingSystem = FirstValueOf("/etc/os-release", "PRETTY_NAME");
    if (info.operatingSystem.empty()) {
        info.operatingSystem = "Linux";
    }
    info.platformVersion = "desktop";
    return info;
}

} // namespace platform
