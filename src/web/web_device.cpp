// What the browser tells of the device: its user agent, cores and memory.
#include "web/web_device.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// clang-format off
EM_JS(char*, tts_device_text, (int which), {
    const nav = navigator;
    const values = [
        'browser ' + (nav.userAgentData && nav.userAgentData.brands
            ? nav.userAgentData.brands.map((b) => b.brand + ' ' + b.version).join(', ') : nav.userAgent),
        nav.userAgentData && nav.userAgentData.platform ? nav.userAgentData.platform : (nav.platform || ""),
        "",
    ];
    return allocateUTF8(values[which] || "");
});
EM_JS(int, tts_device_number, (int which), {
    if (which === 0) return navigator.hardwareConcurrency || 0;
    if (which === 1) return Math.round((navigator.deviceMemory || 0) * 1024);
    const ratio = window.devicePixelRatio || 1;
    return Math.round((which === 2 ? screen.width : screen.height) * ratio);
});
// clang-format on

std::string Take(char* text) {
    std::string copy = text != nullptr ? text : "";
    std::free(text);
    return copy;
}

} // namespace

namespace web {

platform::DeviceInfo QueryBrowserDevice() {
    platform::DeviceInfo info;
    info.platformVersion = Take(tts_device_text(0));
    info.operatingSystem = Take(tts_device_text(1));
    info.processorType = "WebAssembly";
    // Browsers that keep a figure to themselves report 0: that is "unknown", not zero.
    if (const int cores = tts_device_number(0); cores > 0) {
        info.processorCount = cores;
    }
    if (const int megabytes = tts_device_number(1); megabytes > 0) {
        info.systemMemoryMegabytes = megabytes;
    }
    info.graphicsDeviceName = "canvas 2d";
    info.displayWidth = tts_device_number(2);
    info.displayHeight = tts_device_number(3);
    return info;
}

} // namespace web
