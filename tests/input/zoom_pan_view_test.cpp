// The board's view: pinch bounds and change, pan speed and its bound, recentring, the fit the
// view reads from the layout, and the wheel's zoom about the pointer.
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
    // Two fingers side by side about (540, 900), `from` apart, then `to` apart, then lifted.
    void Pinch(float from, float to) {
        Send(0, TouchPhase::Began, {540 - from / 2, 900});
        Send(1, TouchPhase::Began, {540 + from / 2, 900});
        app.Frame(FRAME);
        Send(0, TouchPhase::Moved, {540 - to / 2, 900});
        Send(1, TouchPhase::Moved, {540 + to / 2, 900});
        app.Frame(FRAME);
        Lift(0, {540 - to / 2, 900});
        Lift(1, {540 + to / 2, 900});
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
    // A pinch zooms about the view's centre.
    EXPECT_EQ(v.Position(), (Vec3{0, 0, -10}));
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

TEST(ZoomPanView, APanKeepsAQuarterOfTheBoardInView) {
    View v;
    v.view->SetOrthographicSize(2);
    v.Pinch(100, 100);
    // At size 2 the view is 2.25 wide and 4 high: a quarter of the board (2.5) along y, and all
    // the view's width along x, stay on the board.
    // The finger far left and down: the view goes right and up as far as that allows.
    v.Drag({-100000, 100000}, 4);
    EXPECT_NEAR(v.Position().x, 5 - 2.25f + 1.125f, 1e-4f);
    EXPECT_NEAR(v.Position().y, 5 - 2.5f + 2, 1e-4f);
    v.Drag({100000, -100000}, 4);
    EXPECT_NEAR(v.Position().x, -(5 - 2.25f + 1.125f), 1e-4f);
    EXPECT_NEAR(v.Position().y, -5 + 2.5f - 2, 1e-4f);
}

TEST(ZoomPanView, AViewOutsideTheBoundOnlyMovesBackTowardsIt) {
    View v;
    v.view->SetOrthographicSize(2);
    v.Pinch(100, 100);
    v.view->OnAutoPanTo({4.9f, -4.9f, 0}); // a corner cell: further out than a pan may go
    ASSERT_EQ(v.Position(), (Vec3{4.9f, -4.9f, -10}));
    v.Drag({-200, -200}); // further out: held where it is
    EXPECT_EQ(v.Position(), (Vec3{4.9f, -4.9f, -10}));
    v.Drag({200, 200}); // back in: moves
    EXPECT_NEAR(v.Position().x, 4.9f - 0.5f, 1e-5f);
    EXPECT_NEAR(v.Position().y, -4.9f + 0.5f, 1e-5f);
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
    v.view->OnAutoPanTo({1.5f, -2.25f, 0});
    EXPECT_EQ(v.Position(), c.moves ? (Vec3{1.5f, -2.25f, -10}) : (Vec3{0, 0, -10}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecentreTable, ::testing::ValuesIn(RECENTRE_CASES), CaseName<RecentreCase>);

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
