// The debug overlay's start-up, device lines, frame-rate reading and menu toggle.
#include "diagnostics/debug_manager.h"
#include "diagnostics/debug_mode.h"

#include "platform/application.h"
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace diagnostics {

DebugManager* DebugManager::Instance = nullptr;

namespace {

void Show(platform::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->SetText(text);
    }
}

} // namespace

void DebugManager::Awake() { Instance = this; }

void DebugManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

std::string DebugManager::AspectRatioOf(int width, int height) {
    // Single precision on purpose, widened only for the comparison.
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    if (static_cast<double>(ratio) >= 1.7) {
        return "16:9";
    }
    if (static_cast<double>(ratio) >= 1.5) {
        return "3:2";
    }
    return "4:3";
}

std::string DebugManager::FormatReading(float fps, int32_t decimals) {
    if (std::isnan(fps)) {
        return "NaN";
    }
    if (std::isinf(fps)) {
        return fps > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, MOST_DECIMALS), static_cast<double>(fps));
    return buffer;
}

platform::Color DebugManager::ReadingColor(float fps) {
    if (fps >= 30) {
        return FPS_GREEN;
    }
    if (fps > 10) {
        return FPS_RED;
    }
    // Slow, or no frame to read a rate from.
    return FPS_YELLOW;
}

void DebugManager::Start() {
    platform::Application& app = App();
    aspectRatio = AspectRatioOf(app.ScreenWidth(), app.ScreenHeight());
    if (debugButton != nullptr) {
        debugButton->SetActive(true);
    }
    // Without a display mode to ask (headless), the app's screen is the display.
    const platform::DeviceInfo& device = app.Device();
    const int displayWidth = device.displayWidth.value_or(app.ScreenWidth());
    const int displayHeight = device.displayHeight.value_or(app.ScreenHeight());
    Show(screenResolution, "Secreen: " + std::to_string(displayWidth) + "*" + std::to_string(displayHeight) +
                               "Ratio of: " + aspectRatio);
    Show(versionObject, "Version: " + versionNumber);
    UpdateDeviceInfo();
    StartCoroutine(FrameRateSequence());
}

void DebugManager::UpdateDeviceInfo() {
    using platform::PropertyText;
    const platform::DeviceInfo& device = App().Device();
    Show(displayVeltraVersion, "Veltra Version: " + PropertyText(device.platformVersion));
    Show(displayOS, "OS: " + PropertyText(device.operatingSystem));
    Show(displayProcessor,
         "Processor: " + PropertyText(device.processorType) + "-" + PropertyText(device.processorCount));
    Show(displayMemory, "Memory: " + PropertyText(device.systemMemoryMegabytes));
    Show(displayGFXMemory, "GFX Memory: " + PropertyText(device.graphicsMemoryMegabytes));
    Show(displayGFXDeviceID, "GFX Device ID: " + PropertyText(device.graphicsDeviceId));
    Show(displayGFXDeviceName, "GFX Device Name: " + PropertyText(device.graphicsDeviceName));
    Show(displayGFXVendor, "GFX Device Vendor: " + PropertyText(device.graphicsDeviceVendor));
}

void DebugManager::Update() {
    const platform::Time& time = App().GetTime();
    // A frame of no length has no rate to add; an interval of only such frames reads "NaN".
    if (time.unscaledDeltaTime > 0) {
        accum += time.timeScale / time.unscaledDeltaTime;
        ++frames;
    }
    if (m_deleteSavesAsked && (debugMenu == nullptr || !debugMenu->activeInHierarchy())) {
        ForgetDeleteSavesQuestion();
    }
}

void DebugManager::TakeReading() {
    const float fps = accum / static_cast<float>(frames);
    sFPS = FormatReading(fps, nbDecimal);
    fpsColor = ReadingColor(fps);
    accum = 0;
    frames = 0;
    if (displayFPS != nullptr) {
        displayFPS->SetText(sFPS);
        displayFPS->SetColor(fpsColor);
    }
}

platform::Sequence DebugManager::FrameRateSequence() {
    for (;;) {
        TakeReading();
        // Real time: the reading goes on (at 0) while the game's time is paused.
        const double next = App().GetTime().realtimeSinceStartup + static_cast<double>(frequency);
        do {
            co_await platform::NextFrame{};
        } while (App().GetTime().realtimeSinceStartup < next);
    }
}

void DebugManager::OnClickDebugButton() {
    if (debugMenu == nullptr) {
        return;
    }
    debugMenu->SetActive(!debugMenu->activeInHierarchy());
    if (!debugMenu->activeInHierarchy()) {
        ForgetDeleteSavesQuestion();
    }
}

void DebugManager::OnChangeAutoSolve(bool status) {
    isAutoSolveGridOnGeneration = status;
    // The menu dies with its screen: the program's switch carries the choice to the next board.
    ProgramDebugSwitches().autoSolve = status;
}

} // namespace diagnostics
