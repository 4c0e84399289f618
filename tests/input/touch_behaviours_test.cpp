// The game screen's small touch behaviours: the double tap on the board, the touch-transparent
// element, the toggles' tint, and presses given up by the system, a pinch or a pan.
#include "board/play_fixture.h"
#include "input/double_tapable_ui_element.h"
#include "input/ignore_ui_element.h"
#include "input/toggle_edit_color.h"
#include "input/zoom_pan_view.h"
#include "platform/case_name.h"
#include "screens/theme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::TouchPhase;
using platform::Vec2;
using play_test::PlayFixture;
namespace theme = screens::theme;

constexpr float FRAME = 1.0f / 60.0f;

// RUMAH / A#A#U / KILAT / I#A#A / TAMAN: 3-1 starts a down word, 3-3 does not.
class Screen : public PlayFixture {
public:
    // The geometry below is the board's without a banner: no ad fills.
    Screen() {
        Run("ads fill off");
        OpenFile(play_test::RUMAH5);
    }
    input::DoubleTapableUIElement& DoubleTap() {
        return *App().Find("Board")->GetComponent<input::DoubleTapableUIElement>();
    }
    Vec2 Centre(const std::string& name) {
        const auto rect = App().ScreenRectOf(*App().Find(name));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    // Frames of 1/60 s until `seconds` after the last frame's time; the next tap's frame adds one.
    void Wait(float seconds) {
        for (float spent = FRAME; spent < seconds - 1e-4f; spent += FRAME) {
            App().Frame(FRAME);
        }
    }
    void Send(int finger, TouchPhase phase, Vec2 at) { App().GetInput().Queue({finger, phase, at}); }
    // A press and, `heldFrames` later, its release at the same point.
    void SlowTap(const std::string& name, int heldFrames) {
        const Vec2 at = Centre(name);
        Send(0, TouchPhase::Began, at);
        App().Frame(FRAME);
        for (int i = 1; i < heldFrames; ++i) {
            App().Frame(FRAME);
        }
        Send(0, TouchPhase::Ended, at);
        App().Frame(FRAME);
    }
    bool Across() { return Grid().acrossSelecion; }
};

struct TimingCase {
    const char* name;
    float clicksDelay;
    // Seconds from each press on 3-3 to the next.
    std::vector<float> gaps;
    bool endsAcross;
};

// A lone tap on 3-3 selects across; a double tap flips that to down.
const TimingCase TIMING_CASES[] = {
    {"two presses 0.05 s apart flip", 0.1f, {0.05f}, false},
    {"a press 0.2 s later is a new first press", 0.1f, {0.2f}, true},
    {"the late press pairs with the next quick one", 0.1f, {0.2f, 0.05f}, false},
    {"a third quick press starts a new pair", 0.1f, {0.03f, 0.03f}, true},
    {"a fourth quick press completes it", 0.1f, {0.03f, 0.03f, 0.03f}, false},
    {"the screen's 0.3 s takes a person's 0.25 s", theme::DOUBLE_TAP_DELAY, {0.25f}, false},
    {"the screen's 0.3 s lets 0.4 s go", theme::DOUBLE_TAP_DELAY, {0.4f}, true},
};

class DoubleTapTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(DoubleTapTiming, SecondPressWithinTheDelayFlipsTheDirection) {
    const TimingCase& c = GetParam();
    Screen screen;
    screen.DoubleTap()._clicksDelay = c.clicksDelay;
    screen.Run("tap 3-3");
    for (float gap : c.gaps) {
        screen.Wait(gap);
        screen.Run("tap 3-3");
    }
    EXPECT_EQ(screen.Across(), c.endsAcross);
    EXPECT_EQ(screen.Grid().acrossSelectionToggle->isOn(), c.endsAcross);
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("3-3"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleTapTiming, ::testing::ValuesIn(TIMING_CASES), CaseName<TimingCase>);

TEST(DoubleTap, AFingersDoubleTapOnACellEndsFlippedFromTheCellsOwnDirection) {
    Screen screen;
    // The presses and releases come in frames of their own, as a finger's do: the cell's tap
    // handler runs at each release, and the flip after it.
    screen.SlowTap("3-1", 3);
    screen.SlowTap("3-1", 3);
    EXPECT_TRUE(screen.Across()); // 3-1 starts a down word: its own direction is down
    EXPECT_EQ(screen.Word(), "3-1,3-2,3-3,3-4,3-5");
    screen.Wait(1);
    screen.SlowTap("3-3", 2);
    screen.SlowTap("3-3", 2);
    EXPECT_FALSE(screen.Across());
    EXPECT_EQ(screen.Word(), "1-3,2-3,3-3,4-3,5-3");
}

// A browser hands over pointer events when it likes: both taps may arrive in one frame, or the
// second after a slow frame. The events' own time stamps say how far apart the presses were.
struct ArrivalCase {
    const char* name;
    // Seconds between the two presses by their stamps, and the frame time between their frames
    // (0: both in one frame).
    double stampGap;
    float frameGap;
    bool endsAcross;
};

const ArrivalCase ARRIVAL_CASES[] = {
    {"both taps of 0.08 s in one frame flip", 0.08, 0, false},
    {"both taps of 0.25 s in one frame flip", 0.25, 0, false},
    {"0.15 s apart, seen after a slow frame of 0.45 s, flip", 0.15, 0.45f, false},
    {"0.4 s apart by the stamps do not, even in one frame", 0.4, 0, true},
};

class DoubleTapArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(DoubleTapArrival, TheStampsDecideNotTheFrames) {
    const ArrivalCase& c = GetParam();
    Screen screen;
    screen.DoubleTap()._clicksDelay = theme::DOUBLE_TAP_DELAY;
    const Vec2 at = screen.Centre("3-3");
    auto tap = [&](double stamp) {
        screen.App().GetInput().Queue({0, TouchPhase::Began, at, stamp});
        screen.App().GetInput().Queue({0, TouchPhase::Ended, at, stamp + 0.03});
    };
    tap(10.0);
    if (c.frameGap > 0) {
        screen.App().Frame(FRAME);
        tap(10.0 + c.stampGap);
        screen.App().Frame(c.frameGap);
    } else {
        tap(10.0 + c.stampGap);
        screen.App().Frame(FRAME);
    }
    screen.App().Frame(FRAME);
    EXPECT_EQ(screen.Across(), c.endsAcross);
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("3-3"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DoubleTapArrival, ::testing::ValuesIn(ARRIVAL_CASES), CaseName<ArrivalCase>);

TEST(DoubleTap, OnlyTwoPressesInARowOnOneCellCount) {
    Screen screen;
    // Neighbouring cells in quick succession are two taps.
    screen.Run("tap 3-3\ntap 3-4");
    EXPECT_TRUE(screen.Across());
    // A key between two taps on a cell parts them; two quick letters are typing.
    screen.Wait(1);
    screen.Run("tap 3-3\nkey K\ntap 3-4\nkey L\nkey A");
    EXPECT_TRUE(screen.Across());
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("3-5"));
    // Presses off the board (a toolbar button twice) flip nothing either.
    screen.Wait(1);
    screen.Run("tap ClueToggle\ntap ClueToggle");
    EXPECT_TRUE(screen.Across());
}

TEST(DoubleTap, ASecondPressThatBecomesADragOrAPinchFlipsNothing) {
    Screen screen;
    screen.Run("tap 3-3");
    const Vec2 at = screen.Centre("3-3");
    screen.Send(0, TouchPhase::Began, at);
    screen.App().Frame(FRAME);
    screen.Send(0, TouchPhase::Moved, {at.x + 200, at.y});
    screen.App().Frame(FRAME);
    screen.Send(0, TouchPhase::Ended, {at.x + 200, at.y});
    screen.App().Frame(FRAME);
    EXPECT_TRUE(screen.Across());

    screen.Wait(1);
    screen.Run("tap 3-3");
    screen.Send(0, TouchPhase::Began, at);
    screen.Send(1, TouchPhase::Began, {at.x + 300, at.y});
    screen.App().Frame(FRAME);
    screen.Send(0, TouchPhase::Ended, at);
    screen.Send(1, TouchPhase::Ended, {at.x + 300, at.y});
    screen.App().Frame(FRAME);
    EXPECT_TRUE(screen.Across());
}

TEST(TouchTransparency, AnElementWithTheFilterLetsTouchesThroughToTheBoard) {
    Screen screen;
    platform::Application& app = screen.App();
    // A picture on the overlay over cell 3-3.
    platform::GameObject& cover = app.CreateRoot("Cover", platform::RenderSpace::Overlay);
    const Vec2 cell = screen.Centre("3-3");
    const Vec2 overlay = app.ScreenToOverlay(cell);
    cover.localPosition = {overlay.x, overlay.y, 0};
    cover.size = {200, 200};
    cover.AddComponent<platform::Image>();
    app.Frame(FRAME);
    EXPECT_EQ(app.HitTest(cell), &cover);
    EXPECT_FALSE(screen.runner->RunLine("tap 3-3", 1));

    cover.AddComponent<input::IgnoreUIElement>();
    EXPECT_EQ(app.PointerTargetAt(cell), app.Find("3-3"));
    screen.Run("tap 3-3");
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("3-3"));
    const input::IgnoreUIElement filter;
    EXPECT_FALSE(filter.IsRaycastLocationValid(cell, &app.MainCamera()));
    EXPECT_FALSE(filter.IsRaycastLocationValid(cell, nullptr));
}

TEST(ToggleTint, TheToggleImageTakesTheColourOfItsState) {
    input::ToggleEditColor tint;
    platform::Image image;
    tint.theImageComponent = &image;
    tint.pressedColor = {0.1f, 0.2f, 0.3f, 1};
    tint.normalColor = {0.7f, 0.6f, 0.5f, 1};
    tint.OnPressToggleButton(true);
    EXPECT_EQ(image.color(), tint.pressedColor);
    tint.OnPressToggleButton(false);
    EXPECT_EQ(image.color(), tint.normalColor);
    input::ToggleEditColor bare;
    bare.OnPressToggleButton(true); // no image: nothing to tint, nothing fails
}

TEST(ToggleTint, TheScreensToggleTintsFollowTheirState) {
    Screen screen;
    auto tintOf = [&](const char* name) { return screen.App().Find(name)->GetComponent<platform::Image>()->color(); };
    // Across, ink and the primary clue are the screen's opening choices; "Pensil" and "Alternatif"
    // light up while the pencil and the alternate clues are on.
    EXPECT_EQ(tintOf("AcrossToggle"), theme::TOGGLE_ON);
    EXPECT_EQ(tintOf("PenToggle"), theme::TOGGLE_OFF);
    EXPECT_EQ(tintOf("ClueToggle"), theme::TOGGLE_OFF);
    screen.Run("tap AcrossToggle\ntap PenToggle\ntap ClueToggle");
    EXPECT_EQ(tintOf("AcrossToggle"), theme::TOGGLE_OFF);
    EXPECT_EQ(tintOf("PenToggle"), theme::TOGGLE_ON);
    EXPECT_EQ(tintOf("ClueToggle"), theme::TOGGLE_ON);
    // A cell that turns the selection down moves the toggle, and the tint with it.
    screen.Run("tap AcrossToggle");
    screen.Wait(1);
    screen.Run("tap 3-1");
    EXPECT_EQ(tintOf("AcrossToggle"), theme::TOGGLE_OFF);
}

TEST(GivenUpPresses, ACancelledKeyTouchTypesNothing) {
    Screen screen;
    screen.Run("tap 3-3");
    const Vec2 key = screen.Centre("KeyK");
    screen.Send(0, TouchPhase::Began, key);
    screen.App().Frame(FRAME);
    EXPECT_TRUE(screen.Shown("prsK"));
    screen.Send(0, TouchPhase::Canceled, key);
    screen.App().Frame(FRAME);
    EXPECT_EQ(screen.Cell("3-3").inputValue, "");
    EXPECT_FALSE(screen.Shown("prsK"));
    EXPECT_EQ(screen.Saved("3-3"), "");
}

TEST(GivenUpPresses, APanFromACellSelectsNothingAndATapWhileZoomedStillDoes) {
    Screen screen;
    input::ZoomPanView& view = *input::ZoomPanView::Instance;
    view.SetOrthographicSize(2);
    screen.App().Frame(FRAME);
    screen.Run("tap 3-3");
    const platform::Vec3 before = screen.App().MainCamera().position();
    // A slide from cell 3-4 pans the board and is no tap on 3-4, though the content (and the
    // cell) follows the finger.
    const Vec2 at = screen.Centre("3-4");
    screen.Send(0, TouchPhase::Began, at);
    screen.App().Frame(FRAME);
    for (int i = 1; i <= 5; ++i) {
        screen.Send(0, TouchPhase::Moved, {at.x + 10.0f * static_cast<float>(i), at.y});
        screen.App().Frame(FRAME);
    }
    screen.Send(0, TouchPhase::Ended, {at.x + 50, at.y});
    screen.App().Frame(FRAME);
    EXPECT_LT(screen.App().MainCamera().position().x, before.x);
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("3-3"));
    // A wobble within the tap slop pans a little and still taps.
    screen.Wait(1);
    const Vec2 next = screen.Centre("2-3");
    screen.Send(0, TouchPhase::Began, next);
    screen.App().Frame(FRAME);
    screen.Send(0, TouchPhase::Moved, {next.x + 3, next.y + 2});
    screen.App().Frame(FRAME);
    screen.Send(0, TouchPhase::Ended, {next.x + 3, next.y + 2});
    screen.App().Frame(FRAME);
    EXPECT_EQ(screen.Grid().selectedCell, &screen.Cell("2-3"));
}

TEST(GivenUpPresses, ZoomedInTheKeyboardPanelStopsTouchesBesideTheKeys) {
    Screen screen;
    input::ZoomPanView::Instance->SetOrthographicSize(2);
    screen.App().Frame(FRAME);
    // Left of the Z key (the keys of a row meet edge to edge), where a cell of the zoomed board
    // lies behind the panel.
    const Vec2 z = screen.Centre("KeyZ");
    const Vec2 k = screen.Centre("KeyK");
    const Vec2 l = screen.Centre("KeyL");
    const Vec2 gap{z.x - (l.x - k.x) * 0.9f, z.y};
    ASSERT_NE(screen.App().HitTest(gap), nullptr);
    EXPECT_EQ(screen.App().HitTest(gap)->name, "KeyboardPanel");
    EXPECT_EQ(screen.App().PointerTargetAt(gap), nullptr);
}

} // namespace
