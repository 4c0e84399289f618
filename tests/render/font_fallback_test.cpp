// A font setting that names something unusable gives way to the default font with one warning,
// so the game always starts.
#include "platform/settings_store.h"
#include "render/sdl/fonts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

TEST(FontFallback, AnUnusableFontSettingFallsBackToTheDefaultWithOneWarning) {
    unsetenv(render::FONT_ENVIRONMENT);
    std::string why;
    // With no store there is no setting to read, so this gives the default font that the fallbacks
    // are compared with.
    const auto standard = render::FindFont(nullptr, why);
    ASSERT_TRUE(standard) << why;

    const std::filesystem::path fifo = ::testing::TempDir() + "font-fallback.ttf";
    // mkfifo fails if the path exists, so a pipe left by an interrupted run is removed first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string setting;
        std::string reason;
    };
    // Opening a pipe that has no writer can block, and /dev/zero never ends, so the kind of file
    // has to be known before it is read. The pipe's name ends in .ttf, so the extension cannot
    // settle it.
    const Case cases[] = {
        {"/no/such/font.ttf", "does not exist"},
        {"/dev/zero", "is a character device, not a font file"},
        {fifo.string(), "is a FIFO (named pipe), not a font file"},
        {std::string(TTS_FIXTURES_DIR), "is a folder, not a font file"},
        {std::string(TTS_FIXTURES_DIR) + "/mini5.xml", "is not a font that can be loaded"},
    };
    auto store = platform::MakeMemorySettingsStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        store->SetString(render::FONT_SETTING, c.setting);
        // A fresh string for each case, so an earlier case's warning cannot satisfy these checks.
        std::string warning;
        const auto fonts = render::FindFont(store.get(), why, &warning);
        ASSERT_TRUE(fonts) << why;
        EXPECT_EQ(fonts->regular, standard->regular);
        // For the first case the warning must contain: "/no/such/font.ttf" named by the setting
        // fontFile does not exist.
        EXPECT_NE(warning.find("\"" + c.setting + "\" named by the setting fontFile " + c.reason),
                  std::string::npos)
            << warning;
        EXPECT_NE(warning.find("using the default font"), std::string::npos) << warning;
    }
    std::filesystem::remove(fifo);

    // A good font named the same way is used, with no warning.
    store->SetString(render::FONT_SETTING, standard->regular.string());
    std::string warning;
    const auto chosen = render::FindFont(store.get(), why, &warning);
    ASSERT_TRUE(chosen) << why;
    EXPECT_EQ(chosen->regular, standard->regular);
    EXPECT_EQ(warning, "");
}

} // namespace
