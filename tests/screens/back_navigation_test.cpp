// The system's back action: game to library, library to home, and nothing on the home screen,
// where back belongs to the system.
#include "platform/settings_store.h"
#include "scenario/scenario_runner.h"
#include "screens/back_navigation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Walks the back action from a puzzle through the library to home on one runner, checking at each
// stop that HasScreenBehind foretells what GoBackOneScreen returns. The steps form a chain: each
// starts on the screen where the one before it ended.
TEST(BackNavigation, GoesOneScreenBackUntilHome) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(*store, out, errors, nullptr);
    auto run = [&](const std::string& script) {
        std::istringstream in(script);
        // A failed ASSERT leaves only this lambda, so the test itself goes on to its next check.
        ASSERT_EQ(runner.Run(in), 0) << errors.str();
    };
    platform::Application& app = runner.App();
    run("load home\ntap PlayButton\ntap mag-Majalah TTS Santai 1\ntap TTS-1");
    ASSERT_EQ(app.CurrentScreen(), "InGame1");

    struct Step {
        const char* from;
        bool handled;
        const char* to;
    };
    for (const Step& step : {Step{"InGame1", true, "library1"}, Step{"library1", true, "home"},
                             Step{"home", false, "home"}}) {
        SCOPED_TRACE(step.from);
        EXPECT_EQ(app.CurrentScreen(), step.from);
        EXPECT_EQ(screens::HasScreenBehind(app), step.handled);
        EXPECT_EQ(screens::GoBackOneScreen(app), step.handled);
        // The new screen is read only after a frame has run, which gives the requested change time
        // to happen.
        run("frames 1");
        EXPECT_EQ(app.CurrentScreen(), step.to);
    }
}

} // namespace
