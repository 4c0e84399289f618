// The zoomed board on the real game screen at a tall phone, a taller one and a landscape screen:
// a selection far away brings its cell into the board's area, touches outside the area reach no
// cell (between the toolbar's buttons), and a new layout (the clue panel, the banner, a rotation)
// keeps the zoom and the board point in the middle of the area.
#include "board/play_fixture.h"
#include "input/zoom_pan_view.h"
#include "platform/case_name.h"

#include <gtest/gtest.h>

namespace {

using platform::TouchPhase;
using platform::Vec2;

constexpr float FRAME = 1.0f / 60.0f;

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

const ScreenCase SCREENS[] = {
    {"phone 1080x1920", 1080, 1920},
    {"tall phone 1080x2340", 1080, 2340},
    {"landscape 1920x1080", 1920, 1080},
};

class ZoomedBoard : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        game.Run("ads fill off\nscreen " + std::to_string(GetParam().width) + " " +
                 std::to_string(GetParam().height));
        game.OpenFile(std::string(TTS_FIXTURES_DIR) + "/big25.xml");
        // Fingers spreading in the middle of the board's area: the view's size goes to 2.
        const Vec2 middle = Area().Centre();
        Pinch(middle, 200, 500);
        ASSERT_NEAR(View().orthographicSize(), 2, 1e-3f);
    }
    input::ZoomPanView& View() { return *input::ZoomPanView::Instance; }
    platform::Camera::ScreenArea Area() { return game.App().MainCamera().ViewArea(); }
    platform::Application::ScreenRect RectOf(const std::string& name) {
        return game.App().ScreenRectOf(game.Cell(name).gameObject());
    }
    void Send(int finger, TouchPhase phase, Vec2 at) { game.App().GetInput().Queue({finger, phase, at}); }
    void Pinch(Vec2 about, float from, float to) {
        Send(0, TouchPhase::Began, {about.x - from / 2, about.y});
        Send(1, TouchPhase::Began, {about.x + from / 2, about.y});
        game.App().Frame(FRAME);
        Send(0, TouchPhase::Moved, {about.x - to / 2, about.y});
        Send(1, TouchPhase::Moved, {about.x + to / 2, about.y});
        game.App().Frame(FRAME);
        Send(0, TouchPhase::Ended, {about.x - to / 2, about.y});
        Send(1, TouchPhase::Ended, {about.x + to / 2, about.y});
        game.App().Frame(FRAME);
    }
    bool InsideArea(const platform::Application::ScreenRect& rect) {
        const auto area = Area();
        return rect.left >= area.left - 0.5f && rect.right <= area.right + 0.5f && rect.top >= area.top - 0.5f &&
               rect.bottom <= area.bottom + 0.5f;
    }
    // The world point in the middle of the board's area.
    platform::Vec3 Middle() { return game.App().MainCamera().ScreenToWorld(Area().Centre()); }

    play_test::PlayFixture game;
};

TEST_P(ZoomedBoard, ASelectionFarAwayShowsItsCellInsideTheBoardsArea) {
    // The area lies between the top bar and the controls (or the lists), never over them.
    const auto area = Area();
    const auto topBar = game.App().ScreenRectOf(*game.App().Find("TopBar"));
    const auto toolbar = game.App().ScreenRectOf(*game.App().Find("PlayToolbar"));
    EXPECT_GE(area.top, topBar.bottom - 0.5f);
    EXPECT_TRUE(area.bottom <= toolbar.top + 0.5f || area.right <= toolbar.left + 0.5f);
    for (const char* name : {"25-25", "1-1", "25-1", "1-25", "13-13"}) {
        SCOPED_TRACE(name);
        game.Grid().OnSetSelectedCell(&game.Cell(name));
        EXPECT_TRUE(InsideArea(RectOf(name)));
    }
    // A cell away from the edges comes to the middle of the area.
    const auto centre = RectOf("13-13");
    EXPECT_NEAR((centre.left + centre.right) / 2, area.Centre().x, 0.5f);
    EXPECT_NEAR((centre.top + centre.bottom) / 2, area.Centre().y, 0.5f);
}

TEST_P(ZoomedBoard, ATouchOutsideTheAreaSelectsNoCellThoughTheBoardLiesBehindIt) {
    game.Grid().OnSetSelectedCell(&game.Cell("25-13"));
    const auto toolbar = game.App().ScreenRectOf(*game.App().Find("PlayToolbar"));
    const auto first = game.App().ScreenRectOf(*game.App().Find("AcrossToggle"));
    // Between the first two buttons, where the zoomed board would go on below the area.
    const Vec2 gap{first.right + 2, (toolbar.top + toolbar.bottom) / 2};
    ASSERT_FALSE(Area().Contains(gap));
    EXPECT_EQ(game.App().HitTest(gap) == nullptr ? platform::RenderSpace::Overlay
                                                 : game.App().HitTest(gap)->Space(),
              platform::RenderSpace::Overlay);
    game.Grid().OnSetSelectedCell(&game.Cell("13-13"));
    Send(0, TouchPhase::Began, gap);
    game.App().Frame(FRAME);
    Send(0, TouchPhase::Ended, gap);
    game.App().Frame(FRAME);
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("13-13"));
}

TEST_P(ZoomedBoard, ANewLayoutKeepsTheZoomAndTheMiddle) {
    game.Grid().OnSetSelectedCell(&game.Cell("12-12"));
    const platform::Vec3 middle = Middle();
    auto expectKept = [&](const char* what) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(View().orthographicSize(), 2, 1e-4f);
        EXPECT_NEAR(Middle().x, middle.x, 1e-3f);
        EXPECT_NEAR(Middle().y, middle.y, 1e-3f);
    };
    if (game.Shown("ClueListButton")) {
        game.Run("tap ClueListButton");
        expectKept("the clue panel opened");
        game.Run("tap ClueListCloseButton");
        expectKept("the clue panel closed");
    }
    // The banner's strip comes and goes.
    game.App().SetBottomInset(150);
    game.App().Frame(FRAME);
    expectKept("a banner");
    game.App().SetBottomInset(0);
    game.App().Frame(FRAME);
    expectKept("the banner closed");
    game.Run("screen " + std::to_string(GetParam().height) + " " + std::to_string(GetParam().width));
    expectKept("a rotation");
}

INSTANTIATE_TEST_SUITE_P(Screens, ZoomedBoard, ::testing::ValuesIn(SCREENS), CaseName<ScreenCase>);

} // namespace
