// The SDL back end of the drawing interface: snapped rects, anti-aliased shapes, text placement,
// and how the font is found.
#include "render_fixture.h"

#include "platform/settings_store.h"
#include "render/pictures.h"
#include "render/sdl/sdl_canvas.h"

#include <cstdlib>

namespace {

using render_test::SameColour;
using render_test::TestFonts;

const platform::Color PAPER = platform::Color::White();
const platform::Color INK{0.1f, 0.2f, 0.6f, 1.0f};

class CanvasTest : public ::testing::Test {
protected:
    // The canvas starts as plain paper because the ink searches below count a pixel as ink when it
    // differs from PAPER.
    CanvasTest() : frame(200, 100, TestFonts()) { frame.GetCanvas().Clear(PAPER); }

    // Columns holding any non-paper pixel, between the given rows.
    std::pair<int, int> InkColumns(int top, int bottom) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < frame.Width(); ++x) {
            for (int y = top; y < bottom; ++y) {
                if (!SameColour(frame.Pixel(x, y), PAPER)) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }

    render::SoftwareFrame frame;
};

TEST_F(CanvasTest, NeighbouringRectsAtFractionalEdgesMeetWithoutAGap) {
    render::Canvas& canvas = frame.GetCanvas();
    // The shared edge at 10.4 falls inside pixel column 10. If both rects were blended there
    // instead of snapped, paper would show through. Together they are 20 wide, so column 19 is ink
    // and column 20 is paper.
    canvas.FillRect({0, 0, 10.4f, 10}, INK);
    canvas.FillRect({10.4f, 0, 9.6f, 10}, INK);
    for (int x = 0; x < 20; ++x) {
        EXPECT_TRUE(SameColour(frame.Pixel(x, 5), INK)) << x;
    }
    EXPECT_TRUE(SameColour(frame.Pixel(20, 5), PAPER));
}

TEST_F(CanvasTest, RoundedRectLeavesItsCornersAndFillsItsMiddle) {
    frame.GetCanvas().FillRoundedRect({10, 10, 80, 60}, 20, INK);
    // The rect spans 10 to 90 across and 10 to 70 down. The corner's arc is centred on (30, 30)
    // with radius 20, and the middle of pixel (11, 11) lies about 26 away, so it stays paper. (50,
    // 11) and (11, 40) lie along the straight edges and are filled.
    EXPECT_TRUE(SameColour(frame.Pixel(11, 11), PAPER));
    EXPECT_TRUE(SameColour(frame.Pixel(88, 68), PAPER));
    EXPECT_TRUE(SameColour(frame.Pixel(50, 40), INK));
    EXPECT_TRUE(SameColour(frame.Pixel(50, 11), INK));
    EXPECT_TRUE(SameColour(frame.Pixel(11, 40), INK));
    // The edge is softened, not stepped: some pixel on the curve is between the two colours.
    bool blended = false;
    // The diagonal crosses the arc near 30 - 20 / 1.414, about 15.9, so the walk from 10 to 29
    // passes through the softened edge.
    for (int i = 10; i < 30 && !blended; ++i) {
        const platform::Color c = frame.Pixel(i, i);
        blended = !SameColour(c, PAPER) && !SameColour(c, INK);
    }
    EXPECT_TRUE(blended);
}

TEST_F(CanvasTest, TextSitsInItsRectByAlignmentAndLongTextStaysInside) {
    struct Case {
        render::HorizontalAlign align;
        std::string text;
    };
    for (const Case& c :
         {Case{render::HorizontalAlign::Left, "Kata"}, Case{render::HorizontalAlign::Right, "Kata"},
          Case{render::HorizontalAlign::Center, "Kendaraan di laut yang sangat panjang sekali"}}) {
        frame.GetCanvas().Clear(PAPER);
        const render::Rect box{20, 20, 160, 60};
        render::TextStyle style;
        style.pixelSize = 28;
        style.color = INK;
        style.align = c.align;
        frame.GetCanvas().DrawText(box, c.text, style);
        // The search covers the full height of the frame, not only the box, so ink that spills
        // above or below the box is measured too.
        const auto [first, last] = InkColumns(0, frame.Height());
        SCOPED_TRACE(c.text);
        // With nothing drawn, first is -1; stopping here keeps the bounds below from being judged
        // on a blank frame.
        ASSERT_GE(first, 0);
        EXPECT_GE(first, 20);
        EXPECT_LE(last, 180);
        // The box runs from 20 to 180. Left text must start within 6 pixels of its edge and right
        // text end within 8 of its own; the long centred text only has to stay inside.
        if (c.align == render::HorizontalAlign::Left) {
            EXPECT_LE(first, 26);
            EXPECT_LT(last, 120);
        } else if (c.align == render::HorizontalAlign::Right) {
            EXPECT_GE(last, 172);
            EXPECT_GT(first, 80);
        }
    }
}

TEST_F(CanvasTest, AGridOfCellsIsTheSamePixelsAsItsCellsDrawnOneByOne) {
    // Fractional edges, so the snapped lines fall unevenly, and one cell of each colour kind.
    const render::Rect area{3.3f, 2.6f, 93.7f, 93.7f};
    constexpr int SIDE = 7;
    std::vector<platform::Color> cells(SIDE * SIDE, PAPER);
    // Cells are stored row by row: index 3 is row 0, column 3, and index 10 is row 1, column 3,
    // directly below it.
    cells[3] = platform::Color::Black();
    cells[10] = INK;
    render::DrawCellGrid(frame.GetCanvas(), area, SIDE, cells);
    render::SoftwareFrame oneByOne(200, 100, TestFonts());
    oneByOne.GetCanvas().Clear(PAPER);
    // About 13.39 pixels, so cell edges fall between pixels and the grid must round them just as
    // the single cells do.
    const float pitch = area.w / SIDE;
    for (size_t k = 0; k < cells.size(); ++k) {
        const float row = static_cast<float>(k / SIDE);
        const float column = static_cast<float>(k % SIDE);
        render::DrawPicture(oneByOne.GetCanvas(), "cell",
                            {area.x + pitch * column, area.y + pitch * row, pitch, pitch}, cells[k], 0);
    }
    int differing = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            differing += SameColour(frame.Pixel(x, y), oneByOne.Pixel(x, y)) ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two blank frames would also match, so this checks that the black cell was drawn: the middle
    // of row 0, column 3 is pixel (50, 9).
    EXPECT_TRUE(SameColour(frame.Pixel(static_cast<int>(area.x + pitch * 3.5f), static_cast<int>(area.y + pitch / 2)),
                           platform::Color::Black()));
}

TEST_F(CanvasTest, ACaptionKeptOnOneLineShrinksInsteadOfWrapping) {
    // Rows holding any non-paper pixel.
    auto inkRows = [&] {
        int first = -1;
        int last = -1;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                if (!SameColour(frame.Pixel(x, y), PAPER)) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return last - first;
    };
    render::TextStyle style;
    style.pixelSize = 28;
    style.color = INK;
    const render::Rect box{60, 10, 60, 80};
    frame.GetCanvas().DrawText(box, "< Kata sekali", style);
    const int wrapped = inkRows();
    frame.GetCanvas().Clear(PAPER);
    style.singleLine = true;
    frame.GetCanvas().DrawText(box, "< Kata sekali", style);
    const int oneLine = inkRows();
    const auto [first, last] = InkColumns(0, frame.Height());
    EXPECT_GT(wrapped, 28) << "without the style the words go over lines";
    EXPECT_LT(oneLine, 20) << "one line, shrunk";
    EXPECT_GE(first, 60);
    EXPECT_LE(last, 120);
}

TEST(FontLookup, TheSettingNamesTheFontAndAMissingOneIsReportedByName) {
    // The environment variable wins over the setting, so one left in the shell would hide what is
    // tested here.
    unsetenv(render::FONT_ENVIRONMENT);
    auto store = platform::MakeMemorySettingsStore();
    std::string why;
    const auto found = render::FindFont(store.get(), why);
    ASSERT_TRUE(found) << why;
    EXPECT_EQ(found->regular.filename(), "DejaVuSans.ttf");

    store->SetString(render::FONT_SETTING, found->regular.string());
    const auto chosen = render::FindFont(store.get(), why);
    ASSERT_TRUE(chosen) << why;
    EXPECT_EQ(chosen->regular, found->regular);
    // The setting names only the regular file; FindFont supplies the bold one itself.
    EXPECT_EQ(chosen->bold.filename(), "DejaVuSans-Bold.ttf");

    store->SetString(render::FONT_SETTING, "/no/such/font.ttf");
    std::string warning;
    const auto fallback = render::FindFont(store.get(), why, &warning);
    ASSERT_TRUE(fallback) << why;
    EXPECT_EQ(fallback->regular, found->regular) << "a missing font gives way to the default";
    EXPECT_NE(warning.find(render::FONT_SETTING), std::string::npos) << warning;
    EXPECT_NE(warning.find("/no/such/font.ttf"), std::string::npos) << warning;

    setenv(render::FONT_ENVIRONMENT, found->regular.string().c_str(), 1);
    EXPECT_TRUE(render::FindFont(store.get(), why)) << "the environment variable wins over the setting";
    // The environment belongs to the whole process, so a value left set would reach tests that run
    // later.
    unsetenv(render::FONT_ENVIRONMENT);
}

TEST(FontLookup, ABrokenFontFileIsReportedWhenTheCanvasStarts) {
    const std::string notAFont = std::string(TTS_FIXTURES_DIR) + "/mini5.xml";
    // The path goes straight to the frame without passing through FindFont, so no default font
    // steps in and the constructor throws.
    EXPECT_THROW(render::SoftwareFrame(10, 10, render::FontFiles{notAFont, {}}), std::runtime_error);
}

} // namespace
