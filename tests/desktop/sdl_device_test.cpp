// The desktop's device facts from SDL, and the command line's debug switches.
#include "desktop/desktop_game.h"
#include "desktop/sdl_device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks what SDL reports about the device and how the command line sets the debug options. The
// device query runs between SDL_Init and SDL_Quit.
TEST(DesktopDevice, SdlNamesThePlatformAndTheGraphicsDevice) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Null is passed here, and the software drawing name is the expected answer.
    const platform::DeviceInfo device = desktop::QuerySdlDevice(nullptr);
    EXPECT_NE(device.platformVersion.find(", SDL 2."), std::string::npos) << device.platformVersion;
    EXPECT_EQ(device.graphicsDeviceName, "software, to the window's surface");
    EXPECT_TRUE(device.processorCount.has_value());
    EXPECT_TRUE(device.systemMemoryMegabytes.has_value());
    SDL_Quit();
}

TEST(DesktopDevice, DebugSwitchesOnTheCommandLine) {
    // The first word stands for the program's name, as in argv, so the switches start at the
    // second.
    std::vector<const char*> words{"tts", "--auto-solve", "--debug"};
    desktop::Options options;
    std::string why;
    ASSERT_TRUE(desktop::ParseArguments(static_cast<int>(words.size()), words.data(), options, why)) << why;
    EXPECT_TRUE(options.debug);
    EXPECT_TRUE(options.autoSolve);
    desktop::Options plain;
    EXPECT_FALSE(plain.debug);
    EXPECT_FALSE(plain.autoSolve);
}

} // namespace
