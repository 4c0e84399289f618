// Failures the runner itself meets while it plays a line are contained as the game's are.
#include "platform/settings_store.h"
#include "platform/widgets.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>

namespace {

// A graphic whose hit test runs out of memory, as a tap's hit test can on a huge half-built board.
class ExhaustedFilter final : public platform::RaycastFilter {
public:
    bool IsRaycastLocationValid(const platform::Vec2&, const platform::Camera*) const override {
        throw std::bad_alloc();
    }
};

TEST(ScenarioRunnerFailures, OutOfMemoryInATapIsLoggedAndTheRunGoesOn) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(*store, out, errors);
    ASSERT_TRUE(runner.RunLine("frames 1", 1)); // the run starts on its first screen
    platform::GameObject& target = runner.App().CreateRoot("Exhausted", platform::RenderSpace::Overlay);
    target.size = {200, 200};
    target.AddComponent<platform::Image>();
    target.AddComponent<platform::Button>();
    target.AddComponent<ExhaustedFilter>();
    target.DontDestroyOnLoad();

    std::istringstream script("tap Exhausted\nframes 2\ndump log\n");
    int status = -1;
    EXPECT_NO_THROW(status = runner.Run(script));
    EXPECT_EQ(status, scenario::EXIT_OK) << errors.str();
    EXPECT_NE(out.str().find("scenario line 1: std::bad_alloc"), std::string::npos) << out.str();
}

} // namespace
