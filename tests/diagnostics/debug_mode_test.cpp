// When the debug overlay is placed, what its auto-solve flag does, and the device lines it shows.
#include "debug_fixture.h"

#include "diagnostics/debug_mode.h"
#include "platform/log.h"
#include "screens/debug_overlay.h"
#include "screens/game_screens.h"

namespace {

using debug_test::DebugFixture;
using debug_test::MINI5;

// Each case sets a stored value, a script line or neither, then opens a puzzle. The stored setting
// counts when it is exactly 1, as the case with 2 shows, and "debug off" in the script outranks
// it.
TEST(DebugMode, PlacedOnlyInDebugMode) {
    struct Case {
        const char* name;
        const char* script; // before the puzzle opens
        // Using -1 for "none" keeps a missing key apart from a stored number: below 0, nothing is
        // written at all.
        int storedSetting;  // -1: none
        bool placed;
    };
    for (const Case& c : {Case{"normal run", "", -1, false}, Case{"debug on", "debug on", -1, true},
                          Case{"stored setting", "", 1, true}, Case{"other stored value", "", 2, false},
                          Case{"debug off wins over the setting", "debug off", 1, false}}) {
        SCOPED_TRACE(c.name);
        DebugFixture game;
        if (c.storedSetting >= 0) {
            // Written before the script runs, so that the setting is already there when the
            // puzzle's screen opens.
            game.store->SetInt(diagnostics::KEY_DEBUG_MODE, c.storedSetting);
        }
        game.Run(std::string(c.script) + "\npuzzle " + MINI5 + " 0");
        EXPECT_EQ(diagnostics::DebugManager::Instance != nullptr, c.placed);
        EXPECT_EQ(game.Shown("DebugButton"), c.placed);
        // This asks whether the menu exists, not whether it is visible, because it stays closed
        // until the button is tapped.
        EXPECT_EQ(game.App().Find("DebugMenu") != nullptr, c.placed);
        // In a normal run the board reads the flag as off.
        EXPECT_EQ(game.Cell("1-1").theValueObject->text(), "");
    }
}

TEST(DebugMode, AutoSolveOpensEveryNewBoardSolvedOnScreen) {
    DebugFixture game;
    game.Run("debug on\npuzzle " + MINI5 + " 0\ntap DebugButton\ntap AutoSolveToggle");
    EXPECT_TRUE(game.Debug().isAutoSolveGridOnGeneration);
    // The board on show stays as it was; the next one opens solved, entries untouched.
    EXPECT_EQ(game.Cell("1-1").theValueObject->text(), "");

    // The menu's choice outlives its screen: the next board opens solved, and its toggle shows on.
    game.Run("puzzle " + MINI5 + " 1");
    EXPECT_TRUE(game.Debug().isAutoSolveGridOnGeneration);
    EXPECT_EQ(game.Cell("1-1").theValueObject->text(), "K");
    // Solved on screen means the label alone: the letter K is drawn while the player's entry stays
    // empty.
    EXPECT_EQ(game.Cell("1-1").inputValue, "");
    // Off again from the menu: the board after that opens as usual.
    game.Run("tap DebugButton\ntap AutoSolveToggle\npuzzle " + MINI5 + " 1");
    EXPECT_FALSE(game.Debug().isAutoSolveGridOnGeneration);
    EXPECT_EQ(game.Cell("1-1").theValueObject->text(), "");
    // The switches belong to the whole program and outlive this game, so they are put back for the
    // tests that follow.
    diagnostics::ProgramDebugSwitches() = {};
}

TEST(DebugMode, DeviceLinesSayUnknownForWhatThePlatformCannotTell) {
    // Cleared at the start as well, so that the result doesn't depend on which tests ran before.
    diagnostics::ProgramDebugSwitches() = {};
    diagnostics::ProgramDebugSwitches().debugMode = true;
    platform::DeviceInfo device;
    device.platformVersion = "Linux, SDL 2.30.0";
    // A value of nothing but spaces must read as "unknown", just like the fields left unset here:
    // graphics memory, device id and vendor.
    device.operatingSystem = "  ";
    device.processorType = "Exynos";
    device.processorCount = 8;
    device.systemMemoryMegabytes = 3712;
    device.graphicsDeviceName = "opengles2";
    device.displayWidth = 1440;
    device.displayHeight = 3040;
    auto store = platform::MakeMemorySettingsStore();
    platform::CapturingLog log;
    platform::Application app(platform::Services{*store, log, device});
    // Deliberately different from the display's 1440 by 3040, so the resolution line shows which
    // of the two it was taken from.
    app.SetScreenSize(1080, 2280);
    diagnostics::DebugManager* debug = screens::PlaceDebugOverlay(app);
    ASSERT_NE(debug, nullptr);
    // A frame runs between placing the overlay and reading its labels.
    app.Frame(0);
    struct Case {
        platform::Text* label;
        const char* text;
    };
    // The processor line joins two facts, type and count, into "Exynos-8".
    for (const Case& c : {Case{debug->displayVeltraVersion, "Veltra Version: Linux, SDL 2.30.0"},
                          Case{debug->displayOS, "OS: unknown"}, Case{debug->displayProcessor, "Processor: Exynos-8"},
                          Case{debug->displayMemory, "Memory: 3712"}, Case{debug->displayGFXMemory, "GFX Memory: unknown"},
                          Case{debug->displayGFXDeviceID, "GFX Device ID: unknown"},
                          Case{debug->displayGFXDeviceName, "GFX Device Name: opengles2"},
                          Case{debug->displayGFXVendor, "GFX Device Vendor: unknown"},
                          // The display's mode, not the app's screen, with the screen's class.
                          Case{debug->screenResolution, "Secreen: 1440*3040Ratio of: 16:9"}}) {
        ASSERT_NE(c.label, nullptr) << c.text;
        EXPECT_EQ(c.label->text(), c.text);
    }
    diagnostics::ProgramDebugSwitches() = {};
}

TEST(DebugMode, TheHostTellsSomethingOrUnknownNeverBlank) {
    // The real machine's values can't be known in advance, so the loop checks their form: not
    // empty, and no space at either end.
    const platform::DeviceInfo host = platform::QueryHostDevice();
    for (const std::string& text :
         {platform::PropertyText(host.platformVersion), platform::PropertyText(host.operatingSystem),
          platform::PropertyText(host.processorType), platform::PropertyText(host.processorCount),
          platform::PropertyText(host.systemMemoryMegabytes), platform::PropertyText(host.graphicsDeviceId),
          platform::PropertyText(host.graphicsDeviceVendor)}) {
        // Must stop the test on failure, since front and back below need at least one character.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
    }
    EXPECT_EQ(platform::PropertyText(std::optional<int>{}), "unknown");
    // Zero is a real answer and must not be taken for a missing one.
    EXPECT_EQ(platform::PropertyText(std::optional<int>{0}), "0");
    EXPECT_EQ(platform::PropertyText(" Intel \n"), "Intel");
}

} // namespace

namespace {

TEST(DebugMode, ScenarioDumpAndSwitch) {
    DebugFixture game;
    // Dumps twice, once before any manager exists and once with the menu open.
    game.Run("dump debug\ndebug on\npuzzle " + MINI5 + " 0\ntap DebugButton\ndump debug");
    const std::string dump = game.out.str();
    // Nothing before a manager exists; then every text of the manager, one key a line.
    EXPECT_EQ(dump.rfind("aspectRatio=16:9\n", 0), 0u) << dump;
    // The leading line break ties each key to the start of a line. Where the value depends on the
    // machine or the moment, just the key or its label is looked for.
    for (const char* line : {"\nscreenResolution=Secreen: 1080*1920Ratio of: 16:9\n", "\nsFPS=", "\nfpsColor=#",
                             "\nmenuShown=1\n", "\ndisplayVeltraVersion=Veltra Version: ", "\ndisplayOS=OS: ",
                             "\ndisplayProcessor=Processor: ", "\ndisplayMemory=Memory: ",
                             "\ndisplayGFXMemory=GFX Memory: ", "\ndisplayGFXDeviceID=GFX Device ID: ",
                             "\ndisplayGFXDeviceName=GFX Device Name: ", "\ndisplayGFXVendor=GFX Device Vendor: "}) {
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    }
    std::istringstream bad("debug maybe");
    // Goes to the runner directly, because the fixture's Run would fail the test on the error code
    // that is wanted here.
    EXPECT_EQ(game.runner->Run(bad), scenario::EXIT_SCRIPT_ERROR);
    EXPECT_NE(game.errors.str().find("usage: debug on|off"), std::string::npos);
}

} // namespace

namespace {

// The debug button covers nothing the player presses, on phone and landscape screens.
TEST(DebugMode, TheButtonCoversNothingThePlayerNeeds) {
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1080, 1920}, Case{1080, 2340}, Case{1920, 1080}, Case{768, 1024}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DebugFixture game;
        // The screen size is set before the puzzle opens, so the board and the button are laid out
        // for that size.
        game.Run("debug on\nscreen " + std::to_string(c.width) + " " + std::to_string(c.height) + "\npuzzle " +
                 MINI5 + " 0");
        platform::Application& app = game.App();
        const platform::Application::ScreenRect button = app.ScreenRectOf(*app.Find("DebugButton"));
        EXPECT_GE(button.left, 0);
        EXPECT_LE(button.bottom, static_cast<float>(c.height));
        std::vector<platform::PointerReceiver*> receivers;
        for (platform::GameObject* root : app.RootsInDrawOrder()) {
            // The overlay's own root is left out, or the button would be found to overlap itself.
            if (root->name != "DebugOverlay") {
                root->GetComponentsInChildren<platform::PointerReceiver>(receivers);
            }
        }
        // Without this check, a search that found few or no receivers would let the loop below
        // pass with little tested.
        ASSERT_GT(receivers.size(), 30u);
        for (const platform::PointerReceiver* receiver : receivers) {
            const platform::Application::ScreenRect other = app.ScreenRectOf(receiver->gameObject());
            // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
            // sharing an edge is allowed: a receiver starting at 100 beside a button ending at 100
            // doesn't count.
            const bool overlaps = other.left < button.right && button.left < other.right &&
                                  other.top < button.bottom && button.top < other.bottom;
            EXPECT_FALSE(overlaps) << receiver->gameObject().name;
        }
    }
}

} // namespace
