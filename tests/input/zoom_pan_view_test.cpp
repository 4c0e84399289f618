// The board's view: pinch bounds and change about the fingers, pan speed and its bound inside the
// board's area, recentring into that area, the fit the view reads from the layout and keeps its
// zoom across, the wheel's zoom about the pointer, and fingers that belong to the controls.
#include "platform/case_name.h"
#include "input/zoom_pan_view.h"
#include "platform/application.h"
#include "platform/settings_store.h"
#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::TouchPhase;
using platform::Vec2;
using platform::Vec3;

constexpr float FRAME = 1.0f / 60.0f;

// A 1080×1920 screen whose camera the layout fitted at size `fit` on a 10×10 board at the origin;
// with a fit of 5 the view's sizes are the camera's own.
class View {
public:
    explicit View(float fit = 5) {
        app.SetScreenSize(1080, 1920);
        app.MainCamera().SetOrthographicSize(fit);
        app.MainCamera().SetPosition({0, 0, -10});
        board.size = {10, 10};
        view = &app.CreateRoot("BoardView").AddConfiguredComponent<input::ZoomPanView>(
            [&](input::ZoomPanView& v) { v.board = &board; });
        app.Frame(FRAME);
    }
    void Send(int finger, TouchPhase phase, Vec2 at) { app.GetInput().Queue({finger, phase, at}); }
    // Two fingers side by side about `about`, `from` apart, then `to` apart over `frames` frames,
    // then lifted.
    void Pinch(float from, float to, Vec2 about = {540, 960}, int frames = 1) {
        Send(0, TouchPhase::Began, {about.x - from / 2, about.y});
        Send(1, TouchPhase::Began, {about.x + from / 2, about.y});
        app.Frame(FRAME);
        float spread = from;
        for (int i = 1; i <= frames; ++i) {
            spread = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
            Send(0, TouchPhase::Moved, {about.x - spread / 2, about.y});
            Send(1, TouchPhase::Moved, {about.x + spread / 2, about.y});
            app.Frame(FRAME);
        }
        Lift(0, {about.x - spread / 2, about.y});
        Lift(1, {about.x + spread / 2, about.y});
        app.Frame(FRAME);
    }
    void Lift(int finger, Vec2 at) { Send(finger, TouchPhase::Ended, at); }
    // One finger down, moved by `by` over `frames` frames, lifted.
    void Drag(Vec2 by, int frames = 1) {
        Vec2 at{540, 900};
        Send(0, TouchPhase::Began, at);
        app.Frame(FRAME);
        for (int i = 0; i < frames; ++i) {
            at = {at.x + by.x / static_cast<float>(frames), at.y + by.y / static_cast<float>(frames)};
            Send(0, TouchPhase::Moved, at);
            app.Frame(FRAME);
        }
        Lift(0, at);
        app.Frame(FRAME);
    }
    Vec3 Position() { return app.MainCamera().position(); }

    std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    platform::CapturingLog log;
    platform::Application app{platform::Services{*store, log, {}}};
    platform::GameObject& board = app.CreateRoot("Board");
    input::ZoomPanView* view = nullptr;
};

struct PinchCase {
    const char* name;
    float startSize;
    float fromDistance;
    float toDistance;
    float expectedSize;
};

const PinchCase PINCH_CASES[] = {
    {"below 1.4 restarts at 1.42 before the change", 1.3f, 100, 110, 1.32f},
    {"exactly 1.4 restarts at 1.42", 1.4f, 100, 100, 1.42f},
    {"above 5 comes back to 5 before the change", 5.2f, 110, 100, 5.1f},
    {"exactly 5 takes the change", 5.0f, 100, 150, 4.5f},
    {"fingers apart zoom in", 3.0f, 100, 200, 2.0f},
    {"fingers together zoom out past 5 at the end", 4.9f, 200, 150, 5.4f},
    {"a jump apart stops at 0.1", 2.0f, 100, 700, 0.1f},
    {"fingers on one point keep the size", 3.0f, 0, 0, 3.0f},
};

class PinchTable : public ::testing::TestWithParam<PinchCase> {};

TEST_P(PinchTable, BoundsComeFirstThenTheFramesChange) {
    const PinchCase& c = GetParam();
    View v;
    v.view->SetOrthographicSize(c.startSize);
    v.Pinch(c.fromDistance, c.toDistance);
    EXPECT_NEAR(v.view->orthographicSize(), c.expectedSize, 1e-4f);
    EXPECT_NEAR(v.view->speed, input::ZoomPanView::TOUCH_FACTOR_VS_ZOOM / c.expectedSize, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PinchTable, ::testing::ValuesIn(PINCH_CASES), CaseName<PinchCase>);

struct PanCase {
    const char* name;
    float size;
    Vec2 move;
    Vec3 expectedPosition;
};

const PanCase PAN_CASES[] = {
    // Speed 0.005 at size 2: 10 pixels right move the view by 10 × 0.005 × 0.5 to the left.
    {"ten pixels right at size 2", 2.0f, {10, 0}, {-0.025f, 0, -10}},
    {"ten pixels down moves the view up", 2.0f, {0, 10}, {0, 0.025f, -10}},
    {"just below 4.8 pans", 4.79f, {10, 0}, {-0.0104384f, 0, -10}},
    {"at 4.8 no pan", 4.8f, {10, 0}, {0, 0, -10}},
    {"at the whole board no pan", 5.0f, {100, 100}, {0, 0, -10}},
};

class PanTable : public ::testing::TestWithParam<PanCase> {};

TEST_P(PanTable, OneFingerMovesTheViewByItsSpeed) {
    const PanCase& c = GetParam();
    View v;
    // Pinched to the size, so the speed follows it.
    v.view->SetOrthographicSize(c.size);
    v.Pinch(100, 100);
    v.Drag(c.move);
    EXPECT_NEAR(v.Position().x, c.expectedPosition.x, 1e-5f);
    EXPECT_NEAR(v.Position().y, c.expectedPosition.y, 1e-5f);
    EXPECT_EQ(v.Position().z, c.expectedPosition.z);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanTable, ::testing::ValuesIn(PAN_CASES), CaseName<PanCase>);

TEST(ZoomPanView, AFingerThatIsDownButStillDoesNotPan) {
    View v;
    v.view->SetOrthographicSize(2);
    v.Send(0, TouchPhase::Began, {300, 300});
    for (int i = 0; i < 5; ++i) {
        v.app.Frame(FRAME);
    }
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
    // Until the first two-finger frame the pan uses the initial speed.
    v.Send(0, TouchPhase::Moved, {310, 300});
    v.app.Frame(FRAME);
    EXPECT_NEAR(v.Position().x, -10 * 0.01f * 0.5f, 1e-6f);
}

TEST(ZoomPanView, ThePointBetweenTheFingersStaysUnderThemAndTheWayOutIsTheLayoutsFit) {
    View v;
    // A cell near the board's top-left corner, off the screen's centre.
    const Vec2 fingers{200, 300};
    const Vec3 under = v.app.MainCamera().ScreenToWorld(fingers);
    v.Pinch(100, 400, fingers, 10);
    ASSERT_LT(v.view->orthographicSize(), 3);
    const Vec3 still = v.app.MainCamera().ScreenToWorld(fingers);
    EXPECT_NEAR(still.x, under.x, 1e-3f);
    EXPECT_NEAR(still.y, under.y, 1e-3f);
    // Fingers that move together while pinching carry the board with them.
    v.Send(0, TouchPhase::Began, {500, 900});
    v.Send(1, TouchPhase::Began, {600, 900});
    v.app.Frame(FRAME);
    const Vec3 between = v.app.MainCamera().ScreenToWorld({550, 900});
    v.Send(0, TouchPhase::Moved, {480, 1000});
    v.Send(1, TouchPhase::Moved, {620, 1000});
    v.app.Frame(FRAME);
    const Vec3 moved = v.app.MainCamera().ScreenToWorld({550, 1000});
    EXPECT_NEAR(moved.x, between.x, 1e-3f);
    EXPECT_NEAR(moved.y, between.y, 1e-3f);
    v.Lift(0, {480, 1000});
    v.Lift(1, {620, 1000});
    v.app.Frame(FRAME);
    // Pinched back out past the whole board: the board is where the layout placed it.
    v.Pinch(600, 100, {540, 1500}, 10);
    EXPECT_GE(v.view->orthographicSize(), 5);
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
}

TEST(ZoomPanView, APanStopsWhereTheBoardsEdgeMeetsItsArea) {
    View v;
    v.view->SetOrthographicSize(2);
    v.Pinch(100, 100);
    // At size 2 the view is 2.25 wide and 4 high: the board's edges stop at the view's.
    // The finger far left and down: the view goes right and up as far as that allows.
    v.Drag({-100000, 100000}, 4);
    EXPECT_NEAR(v.Position().x, 5 - 1.125f, 1e-4f);
    EXPECT_NEAR(v.Position().y, 5 - 2, 1e-4f);
    v.Drag({100000, -100000}, 4);
    EXPECT_NEAR(v.Position().x, -(5 - 1.125f), 1e-4f);
    EXPECT_NEAR(v.Position().y, -5 + 2, 1e-4f);
}

TEST(ZoomPanView, ABoardNarrowerThanItsAreaKeepsCoveringWhereItWasFitted) {
    View v;
    // Fitted 4 wide in the middle of a screen 5.625 wide: 384 pixels of margin each side.
    v.board.size = {4, 10};
    v.view->TakeLayout(5, {0, 0, -10});
    // At size 4.5 the board is 853 pixels wide: its edge stops where it was fitted, 0.2 units on.
    v.view->SetOrthographicSize(4.5f);
    v.Pinch(100, 100);
    v.Drag({-100000, 0}, 4);
    EXPECT_NEAR(v.Position().x, 0.2f, 1e-4f);
}

struct RecentreCase {
    const char* name;
    float fit;
    float size;
    bool moves;
};

const RecentreCase RECENTRE_CASES[] = {
    {"below 3 recentres", 5, 2.99f, true},
    {"at 3 stays", 5, 3.0f, false},
    {"whole board stays", 5, 5.0f, false},
    {"below 3 on a layout fitted at 9.6", 9.6f, 2.5f, true},
    {"at 3 on a layout fitted at 9.6 stays", 9.6f, 3.0f, false},
};

class RecentreTable : public ::testing::TestWithParam<RecentreCase> {};

TEST_P(RecentreTable, SelectedCellComesToTheMiddleOnlyWhileZoomedIn) {
    const RecentreCase& c = GetParam();
    View v(c.fit);
    v.view->SetOrthographicSize(c.size);
    v.view->OnAutoPanTo({1, -0.2f, 0});
    const Vec3 expected = c.moves ? Vec3{1, -0.2f, -10} : Vec3{0, 0, -10};
    EXPECT_NEAR(v.Position().x, expected.x, 1e-5f);
    EXPECT_NEAR(v.Position().y, expected.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentreTable, ::testing::ValuesIn(RECENTRE_CASES), CaseName<RecentreCase>);

// The board's area is the upper half of the screen, right of a 180-pixel column.
struct AreaView : View {
    AreaView() {
        app.MainCamera().SetViewArea({180, 0, 1080, 960});
        view->TakeLayout(5, {0, 0, -10});
    }
    Vec2 OnScreen(Vec3 world) { return app.MainCamera().WorldToScreen(world); }
};

TEST(ZoomPanView, TheCursorComesToTheMiddleOfTheBoardsAreaWithItsWordWhenItFits) {
    AreaView v;
    v.view->SetOrthographicSize(2);
    v.view->OnAutoPanTo({0.5f, 0.5f, 0});
    EXPECT_NEAR(v.OnScreen({0.5f, 0.5f, 0}).x, 630, 1e-2f);
    EXPECT_NEAR(v.OnScreen({0.5f, 0.5f, 0}).y, 480, 1e-2f);
    // A word from the cursor 1.4 units to the right (the area is 1.875 units wide): whole, with
    // the cursor still in the area.
    const input::ZoomPanView::WorldBox word{{0.3f, 0.3f}, {1.9f, 0.7f}};
    v.view->OnAutoPanTo({0.5f, 0.5f, 0}, &word);
    const Vec2 wordLeft = v.OnScreen({0.3f, 0.3f, 0});
    const Vec2 wordRight = v.OnScreen({1.9f, 0.7f, 0});
    EXPECT_GE(wordLeft.x, 180);
    EXPECT_LE(wordRight.x, 1080);
    EXPECT_NEAR(wordLeft.y + wordRight.y, 960, 1e-2f);
    // A word longer than the area: the cursor in the middle.
    const input::ZoomPanView::WorldBox longWord{{-4, 0.3f}, {4, 0.7f}};
    v.view->OnAutoPanTo({0.5f, 0.5f, 0}, &longWord);
    EXPECT_NEAR(v.OnScreen({0.5f, 0.5f, 0}).x, 630, 1e-2f);
    // A corner cell cannot come to the middle: the board covers its area and the cell is in it.
    v.view->OnAutoPanTo({4.8f, -4.8f, 0});
    const Vec2 corner = v.OnScreen({4.8f, -4.8f, 0});
    EXPECT_NEAR(v.OnScreen({5, -5, 0}).x, 1080, 1e-2f);
    EXPECT_NEAR(v.OnScreen({5, -5, 0}).y, 960, 1e-2f);
    EXPECT_TRUE(v.app.MainCamera().ViewArea().Contains(corner));
}

TEST(ZoomPanView, ZoomedInLessACursorOutOfTheAreaIsBroughtInTheLeastWay) {
    AreaView v;
    // At size 4 the area shows 3.75 by 4 units: a cell 0.7 from its middle is in it, (0.7, -3.2) not.
    v.view->SetOrthographicSize(4);
    const Vec3 before = v.Position();
    const Vec3 middle = v.app.MainCamera().ScreenToWorld(v.app.MainCamera().ViewArea().Centre());
    const input::ZoomPanView::WorldBox seen{{middle.x + 0.5f, middle.y + 0.5f}, {middle.x + 0.9f, middle.y + 0.9f}};
    v.view->OnAutoPanTo({middle.x + 0.7f, middle.y + 0.7f, 0}, nullptr, &seen);
    EXPECT_EQ(v.Position(), before) << "a cell in view leaves the view as it is";
    const input::ZoomPanView::WorldBox below{{0.5f, -3.4f}, {0.9f, -3.0f}};
    ASSERT_FALSE(v.app.MainCamera().ViewArea().Contains(v.OnScreen({0.7f, -3.2f, 0})));
    v.view->OnAutoPanTo({0.7f, -3.2f, 0}, nullptr, &below);
    const Vec2 cell = v.OnScreen({0.7f, -3.2f, 0});
    EXPECT_TRUE(v.app.MainCamera().ViewArea().Contains(cell));
    EXPECT_GT(cell.y, 480 + 300) << "brought in at the edge, not to the middle";
}

TEST(ZoomPanView, ANewLayoutKeepsTheZoomAndTheBoardPointInTheMiddle) {
    AreaView v;
    v.view->SetOrthographicSize(2);
    v.view->OnAutoPanTo({1, 1, 0});
    v.view->speed = 0.005f;
    // A rotation: another fit, and the area is now the left half of a landscape screen.
    v.app.SetScreenSize(1920, 1080);
    v.app.MainCamera().SetViewArea({0, 0, 960, 1080});
    v.view->TakeLayout(6, {2, 0, -10});
    EXPECT_NEAR(v.view->orthographicSize(), 2, 1e-5f);
    EXPECT_NEAR(v.app.MainCamera().orthographicSize(), 2 * 6 / 5.0f, 1e-5f);
    EXPECT_NEAR(v.OnScreen({1, 1, 0}).x, 480, 1e-2f);
    EXPECT_NEAR(v.OnScreen({1, 1, 0}).y, 540, 1e-2f);
    EXPECT_FLOAT_EQ(v.view->speed, 0.005f);
    // At the whole board a new layout is simply its fit.
    v.view->ResetZoom();
    v.view->TakeLayout(7, {0, 1, -10});
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 5);
    EXPECT_EQ(v.Position(), (Vec3{0, 1, -10}));
}

TEST(ZoomPanView, FingersThatWentDownOnAControlOrOutsideTheAreaMoveNothing) {
    AreaView v;
    v.view->SetOrthographicSize(2);
    v.Pinch(100, 100, {630, 480});
    // A menu over the middle of the board.
    platform::GameObject& menu = v.app.CreateRoot("Overlay", platform::RenderSpace::Overlay).CreateChild("Menu");
    menu.size = {400, 400};
    menu.AddComponent<platform::Image>();
    const Vec3 before = v.Position();
    v.Pinch(100, 400, {540, 900}, 4); // on the menu (the overlay's middle)
    v.Drag({300, 300});               // from (540, 900), on the menu too
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 2);
    EXPECT_EQ(v.Position(), before);
    menu.SetActive(false);
    v.Pinch(100, 400, {100, 480}, 4); // left of the area
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 2);
    v.Pinch(100, 140, {630, 480}, 4); // on the board
    EXPECT_NEAR(v.view->orthographicSize(), 1.6f, 1e-4f);
}

TEST(ZoomPanView, SizesAreMeasuredFromTheLayoutsFit) {
    View v(9.6f);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 5);
    // The first two-finger frame at the whole board takes the change at once: 100 pixels apart
    // take 1 off the view's size, 1.92 off the camera's.
    v.Pinch(100, 200);
    EXPECT_NEAR(v.view->orthographicSize(), 4, 1e-5f);
    EXPECT_NEAR(v.app.MainCamera().orthographicSize(), 4 * 1.92f, 1e-5f);
    // The pan moves the camera in its own units: as far across the screen as on a fit of 5.
    v.Drag({10, 0});
    EXPECT_NEAR(v.Position().x, -10 * (0.01f / 4) * 0.5f * 1.92f, 1e-6f);

    // The layout fits the camera anew (a new screen shape): that is the whole board now.
    v.app.MainCamera().SetOrthographicSize(8);
    v.app.MainCamera().SetPosition({0, 1, -10});
    v.app.Frame(FRAME);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 5);
    EXPECT_EQ(v.view->fittedCameraPosition(), (Vec3{0, 1, -10}));
}

TEST(ZoomPanView, WheelZoomsAboutThePointerAndBackToTheWholeBoard) {
    View v;
    const Vec2 pointer{810, 480}; // right of and above the centre
    const Vec3 under = v.app.MainCamera().ScreenToWorld(pointer);
    v.app.GetInput().QueueZoom(3, pointer);
    v.app.Frame(FRAME);
    EXPECT_NEAR(v.view->orthographicSize(), 5 * 0.9f * 0.9f * 0.9f, 1e-4f);
    const Vec3 still = v.app.MainCamera().ScreenToWorld(pointer);
    EXPECT_NEAR(still.x, under.x, 1e-4f);
    EXPECT_NEAR(still.y, under.y, 1e-4f);
    EXPECT_NEAR(v.view->speed, 0.01f / v.view->orthographicSize(), 1e-6f);
    // Far in stops at 1.42; all the way out is the whole board where the layout put it.
    v.app.GetInput().QueueZoom(100, pointer);
    v.app.Frame(FRAME);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 1.42f);
    v.app.GetInput().QueueZoom(-100, pointer);
    v.app.Frame(FRAME);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 5);
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
}

TEST(ZoomPanView, ThreeFingersOrACancelledTouchMoveNothing) {
    View v;
    v.view->SetOrthographicSize(2);
    v.Send(0, TouchPhase::Began, {100, 100});
    v.Send(1, TouchPhase::Began, {300, 100});
    v.Send(2, TouchPhase::Began, {500, 100});
    v.app.Frame(FRAME);
    v.Send(0, TouchPhase::Moved, {0, 0});
    v.Send(1, TouchPhase::Moved, {600, 600});
    v.app.Frame(FRAME);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 2);
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
    // The system takes the fingers away: their last movement counts for nothing.
    v.Send(0, TouchPhase::Canceled, {900, 900});
    v.Send(1, TouchPhase::Canceled, {900, 100});
    v.Send(2, TouchPhase::Canceled, {0, 900});
    v.app.Frame(FRAME);
    EXPECT_FLOAT_EQ(v.view->orthographicSize(), 2);
    EXPECT_EQ(v.app.GetInput().touchCount(), 3);
    v.app.Frame(FRAME);
    EXPECT_EQ(v.app.GetInput().touchCount(), 0);
    // One finger cancelled while another pans: that frame does not move the view.
    v.Send(0, TouchPhase::Began, {100, 100});
    v.app.Frame(FRAME);
    v.Send(0, TouchPhase::Canceled, {5000, 100});
    v.app.Frame(FRAME);
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
}

} // namespace
