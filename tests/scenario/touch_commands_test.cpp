// The scenario runner's finger commands refuse what no hand can do, naming the line's fault, and
// dump camera reports the board's view.
#include "platform/case_name.h"
#include "platform/settings_store.h"
#include "scenario/scenario_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

// Feeds single script lines to the scenario runner and checks both what its finger commands refuse
// and what they do. A table row becomes one parameterized case with its own memory store and
// runner: an optional setup line must succeed, then the faulty line must make RunLine return false
// and leave its fault in the error stream. A separate test keeps one runner through a chain of
// valid commands, so held fingers and the frame count carry over from line to line and the order
// of those lines matters.
struct BadLine {
    const char* name;
    const char* setup;
    const char* line;
    const char* message;
};

// Only the row that puts a finger down twice needs a setup line; the others leave it empty. The
// message is a fragment to search for, so a usage row may give just the start of the usage text.
const BadLine BAD_LINES[] = {
    {"finger out of range", "", "touch down 10 5 5", "finger 10 is not one of 0..9"},
    {"negative finger", "", "touch down -1 5 5", "finger -1 is not one of 0..9"},
    {"move of a finger not down", "", "touch move 3 5 5", "finger 3 is not down"},
    {"lift of a finger not down", "", "touch up 0 5 5", "finger 0 is not down"},
    {"a finger down twice", "touch down 2 5 5", "touch down 2 6 6", "finger 2 is already down"},
    {"unknown phase", "", "touch press 0 5 5", "usage: touch down|move|up"},
    {"position not a number", "", "touch down 0 x 5", "usage: touch down|move|up"},
    {"position not finite", "", "touch down 0 inf 5", "usage: touch down|move|up"},
    {"negative pinch distance", "", "pinch 500 500 -10 100", "cannot be negative"},
    {"pinch of no steps", "", "pinch 500 500 10 100 0", "usage: pinch X Y D0 D1 [STEPS]"},
    {"pinch missing a distance", "", "pinch 500 500 10", "usage: pinch X Y D0 D1 [STEPS]"},
    {"drag of no steps", "", "drag 1 1 2 2 0", "usage: drag X0 Y0 X1 Y1 [STEPS]"},
    {"dump camera with more", "", "dump camera now", "usage: dump camera"},
};

class TouchCommandErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(TouchCommandErrors, StopTheRunWithTheLinesFault) {
    const BadLine& c = GetParam();
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(*store, out, errors);
    // An empty setup is skipped, not run as a blank line. A failed setup ends the case, because a
    // refusal of the second line would then prove nothing.
    if (*c.setup != '\0') {
        ASSERT_TRUE(runner.RunLine(c.setup, 1)) << errors.str();
    }
    EXPECT_FALSE(runner.RunLine(c.line, 2));
    EXPECT_NE(errors.str().find(std::string("line 2: ")), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchCommandErrors, ::testing::ValuesIn(BAD_LINES), CaseName<BadLine>);

TEST(TouchCommands, FingersAreTheirOwnTouchesAndEachCommandRunsItsFrames) {
    auto store = platform::MakeMemorySettingsStore();
    std::ostringstream out;
    std::ostringstream errors;
    scenario::ScenarioRunner runner(*store, out, errors);
    platform::Application& app = runner.App();
    // Frames are compared with this starting count, so any that ran while the runner was built do
    // not matter.
    const long start = app.GetTime().frameCount;
    ASSERT_TRUE(runner.RunLine("touch down 0 100 200", 1));
    ASSERT_TRUE(runner.RunLine("touch down 4 300 400", 2));
    ASSERT_TRUE(runner.RunLine("touch move 4 310 380", 3));
    ASSERT_EQ(app.GetInput().touchCount(), 2);
    // GetTouch takes a position in the list of touches, not a finger id: finger 4 went down second
    // and sits at index 1.
    EXPECT_EQ(app.GetInput().GetTouch(1).fingerId, 4);
    // From (300, 400) to (310, 380) is 10 across and -20 down the second axis.
    EXPECT_EQ(app.GetInput().GetTouch(1).deltaPosition, (platform::Vec2{10, -20}));
    EXPECT_EQ(app.GetInput().GetTouch(0).phase, platform::TouchPhase::Stationary);
    ASSERT_TRUE(runner.RunLine("touch up 4 310 380", 4));
    ASSERT_TRUE(runner.RunLine("touch up 0 100 200", 5));
    // Five touch commands have run, one frame each.
    EXPECT_EQ(app.GetTime().frameCount - start, 5);
    // A pinch: a frame down, one per step, a frame up; its two fingers are free ones.
    ASSERT_TRUE(runner.RunLine("touch down 0 1 1", 6));
    ASSERT_TRUE(runner.RunLine("pinch 540 900 100 300 4", 7));
    // The held finger's frame makes 6, and the pinch adds 1 + 4 + 1 = 6, giving 12.
    EXPECT_EQ(app.GetTime().frameCount - start, 6 + 6);
    ASSERT_TRUE(runner.RunLine("drag 10 10 20 20 3", 8));
    // Three steps between a frame down and a frame up add 5, giving 17.
    EXPECT_EQ(app.GetTime().frameCount - start, 12 + 5);
    // Off the game screen there is no board view: the camera alone.
    ASSERT_TRUE(runner.RunLine("dump camera", 9));
    EXPECT_NE(out.str().find("orthographicSize="), std::string::npos);
    EXPECT_NE(out.str().find("speed=\\N"), std::string::npos);
}

} // namespace
