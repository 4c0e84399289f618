// The debug menu's aspect class, start-up lines and frame-rate reading.
#include "debug_fixture.h"

#include "screens/debug_overlay.h"

#include <cmath>
#include <limits>

namespace {

using diagnostics::DebugManager;
using debug_test::DebugFixture;

// Checks the debug menu's rules in two ways. The first three tests feed tables of edge values to
// the static helpers that class the screen, colour a rate and format it. The rest start a game by
// script and read the manager's public fields and labels. In those, each Run carries on from the
// state the last one left, so the expected readings hold only in the order given.
TEST(DebugReading, AspectClassOfTheScreen) {
    struct Case {
        int width, height;
        const char* aspect;
    };
    // The ratio is height over width: 1440/960 = 1.5 is the lowest "3:2", and 1499/1000 = 1.499
    // already falls to "4:3". That class also takes what lies below, such as a landscape 1080/1920
    // = 0.56.
    for (const Case& c : {Case{1080, 1920, "16:9"}, Case{1080, 2340, "16:9"}, Case{960, 1440, "3:2"},
                          Case{768, 1024, "4:3"}, Case{1920, 1080, "4:3"}, Case{1000, 1000, "4:3"},
                          // 1.7 in single precision lies just above 1.7: the widened ratio passes.
                          Case{1000, 1700, "16:9"}, Case{1000, 1699, "3:2"}, Case{1000, 1499, "4:3"}}) {
        EXPECT_EQ(DebugManager::AspectRatioOf(c.width, c.height), c.aspect) << c.width << "x" << c.height;
    }
}

TEST(DebugReading, ColourBySpeed) {
    struct Case {
        float fps;
        platform::Color color;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Both limits are tested from each side: 30 is still green, while 10 is already yellow. NaN
    // compares false with both limits, so it must end in the yellow that remains.
    for (const Case& c : {Case{60, DebugManager::FPS_GREEN}, Case{30, DebugManager::FPS_GREEN},
                          Case{29.9f, DebugManager::FPS_RED}, Case{10.5f, DebugManager::FPS_RED},
                          Case{10, DebugManager::FPS_YELLOW}, Case{0, DebugManager::FPS_YELLOW},
                          Case{nan, DebugManager::FPS_YELLOW}}) {
        EXPECT_EQ(DebugManager::ReadingColor(c.fps), c.color) << c.fps;
    }
    EXPECT_EQ(DebugManager::FPS_YELLOW, (platform::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1}));
}

TEST(DebugReading, DecimalsAreClampedToTen) {
    struct Case {
        float fps;
        int decimals;
        const char* text;
    };
    // A count of -1 acts as 0, so 59.94 rounds to "60", and 15 acts as 10. The tail "3433" is the
    // single-precision value of a third, not a rounding slip.
    for (const Case& c : {Case{60, 1, "60.0"}, Case{59.94f, 0, "60"}, Case{59.94f, -1, "60"},
                          Case{1.0f / 3.0f, 15, "0.3333333433"}, Case{1.0f / 3.0f, 10, "0.3333333433"},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1, "NaN"}}) {
        EXPECT_EQ(DebugManager::FormatReading(c.fps, c.decimals), c.text) << c.fps << " " << c.decimals;
    }
}

TEST(DebugReading, StartUpLines) {
    DebugFixture game;
    game.Run("debug on\nscreen 960 1440\npuzzle " + debug_test::MINI5 + " 0");
    DebugManager& debug = game.Debug();
    EXPECT_EQ(debug.aspectRatio, "3:2");
    // Headless there is no display mode: the screen is the display.
    EXPECT_EQ(debug.screenResolution->text(), "Secreen: 960*1440Ratio of: 3:2");
    EXPECT_EQ(debug.versionObject->text(), std::string("Version: ") + screens::APP_VERSION);
    EXPECT_TRUE(game.Shown("DebugButton"));
    EXPECT_FALSE(game.Shown("DebugMenu"));
}

TEST(DebugReading, FirstReadingIsNotANumberThenTheMeanRate) {
    DebugFixture game;
    game.Run("debug on\npuzzle " + debug_test::MINI5 + " 0");
    DebugManager& debug = game.Debug();
    // Taken at the start-up, before a frame was counted.
    EXPECT_EQ(debug.sFPS, "NaN");
    EXPECT_EQ(debug.fpsColor, DebugManager::FPS_YELLOW);
    EXPECT_EQ(debug.displayFPS->text(), "NaN");
    EXPECT_EQ(debug.displayFPS->color(), DebugManager::FPS_YELLOW);

    // Each batch lasts two seconds (40 x 0.05, 80 x 0.025, 160 x 0.0125), so the last reading
    // covers only frames of the new length. A mixed interval would give a rate between the two.
    game.Run("frames 40 0.05");
    EXPECT_EQ(debug.sFPS, "20.0");
    EXPECT_EQ(debug.fpsColor, DebugManager::FPS_RED);
    game.Run("frames 80 0.025");
    EXPECT_EQ(debug.sFPS, "40.0");
    EXPECT_EQ(debug.displayFPS->color(), DebugManager::FPS_GREEN);

    // The new count shows only in the next reading, so frames must run before the check.
    debug.nbDecimal = 3;
    game.Run("frames 160 0.0125");
    EXPECT_EQ(debug.sFPS, "80.000");
}

TEST(DebugReading, PausedTimeAndFramesOfNoLength) {
    DebugFixture game;
    game.Run("debug on\npuzzle " + debug_test::MINI5 + " 0\nwait 1");
    DebugManager& debug = game.Debug();
    // Paused: the reading goes on, at zero.
    game.App().SetTimeScale(0);
    game.Run("wait 1");
    EXPECT_EQ(debug.sFPS, "0.0");
    EXPECT_EQ(debug.fpsColor, DebugManager::FPS_YELLOW);
    game.App().SetTimeScale(1);
    // Frames of no length carry no rate: an interval of only those reads "NaN", never infinity.
    game.Run("wait 1\nframes 5 0\nwait 0.6");
    EXPECT_EQ(debug.sFPS, "60.0");
    // This reading closes the running interval, leaving the three frames of no length alone in the
    // next one.
    debug.TakeReading();
    game.Run("frames 3 0");
    debug.TakeReading();
    EXPECT_EQ(debug.sFPS, "NaN");
    EXPECT_EQ(debug.fpsColor, DebugManager::FPS_YELLOW);
}

} // namespace
