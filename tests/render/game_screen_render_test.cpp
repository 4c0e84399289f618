// Pixels of the drawn game screen where they matter: solid cells, the cursor, typed letters,
// the key caps, and the keyboard and board on screen at phone and tablet sizes.
#include "render_fixture.h"

#include "input/input_keyboard.h"
#include "input/zoom_pan_view.h"
#include "screens/theme.h"

#include <SDL_image.h>

#include <filesystem>

namespace {

using render_test::DrawnGame;
using render_test::SameColour;

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize SIZES[] = {{540, 960}, {1080, 1920}, {768, 1024}};

std::string SizeName(const ScreenSize& size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool IsSolid(const board::GridManager& grid, const board::SingleCell& cell) {
    return cell.defaultValue == grid.currentPuzzle.puzzleSolid.value_or("");
}

// Pixels in the lower part of a cell (below its number) that are not the cell's fill colour.
int InkBelowTheNumber(DrawnGame& game, const std::string& cell, const platform::Color& fill) {
    const auto rect = game.RectOf(cell);
    const render::SoftwareFrame& frame = game.Draw();
    int ink = 0;
    const int width = static_cast<int>(rect.right - rect.left);
    const int height = static_cast<int>(rect.bottom - rect.top);
    for (int y = static_cast<int>(rect.top) + height * 2 / 5; y < static_cast<int>(rect.bottom) - height / 10;
         ++y) {
        // Clear of the cursor's frame along the cell's edges.
        for (int x = static_cast<int>(rect.left) + width / 8; x < static_cast<int>(rect.right) - width / 8;
             ++x) {
            if (!SameColour(frame.Pixel(x, y), fill)) {
                ++ink;
            }
        }
    }
    return ink;
}

TEST(GameScreenRender, SolidCellsAreBlackAndLetterCellsWhite) {
    for (const ScreenSize& size : SIZES) {
        SCOPED_TRACE(SizeName(size));
        DrawnGame game(size.width, size.height);
        game.Draw();
        int solids = 0;
        for (const board::SingleCell* cell : game.Grid().currentPuzzleCells) {
            const std::string& name = cell->gameObject().name;
            const bool solid = IsSolid(game.Grid(), *cell);
            solids += solid ? 1 : 0;
            // The board opens on 1-1 with its across word, row 1 (KAPAL), highlighted.
            platform::Color expected = screens::theme::CELL_RESTING;
            if (solid) {
                expected = platform::Color::Black();
            } else if (name == "1-1") {
                expected = screens::theme::SELECTED_PRIMARY;
            } else if (name.rfind("1-", 0) == 0) {
                expected = screens::theme::SELECTED_SECONDARY;
            }
            // Off the number label, in the lower middle of the cell.
            EXPECT_TRUE(SameColour(game.PixelIn(name, 0.5f, 0.75f), expected)) << name;
        }
        EXPECT_GT(solids, 0);
    }
}

TEST(GameScreenRender, CursorAndItsWordShowTheSelectionColours) {
    DrawnGame game(540, 960);
    game.Run("tap 1-1");
    game.Draw();
    ASSERT_NE(game.Grid().selectedCell, nullptr);
    const std::string cursor = game.Grid().selectedCell->gameObject().name;
    EXPECT_TRUE(SameColour(game.PixelIn(cursor, 0.5f, 0.75f), screens::theme::SELECTED_PRIMARY));
    ASSERT_GE(game.Grid().selectedWordCells.size(), 2u);
    for (const board::SingleCell* cell : game.Grid().selectedWordCells) {
        if (cell != game.Grid().selectedCell) {
            EXPECT_TRUE(SameColour(game.PixelIn(cell->gameObject().name, 0.5f, 0.75f),
                                   screens::theme::SELECTED_SECONDARY))
                << cell->gameObject().name;
        }
    }
}

TEST(GameScreenRender, ATypedLetterPutsInkInsideItsCellOnly) {
    DrawnGame game(540, 960);
    game.Run("tap 1-1");
    const platform::Color secondary = screens::theme::SELECTED_SECONDARY;
    const platform::Color primary = screens::theme::SELECTED_PRIMARY;
    EXPECT_EQ(InkBelowTheNumber(game, "1-1", primary), 0);
    game.Run("key K");
    // The cursor moved on; the letter stays in 1-1, drawn within it.
    const int ink = InkBelowTheNumber(game, "1-1", secondary);
    const auto rect = game.RectOf("1-1");
    const float area = (rect.right - rect.left) * (rect.bottom - rect.top);
    EXPECT_GT(ink, static_cast<int>(area * 0.04f));
    EXPECT_EQ(InkBelowTheNumber(game, "1-2", primary), 0);
    // Nothing of the letter spills into the cell below.
    EXPECT_TRUE(SameColour(game.PixelIn("2-1", 0.5f, 0.15f), screens::theme::CELL_RESTING) ||
                SameColour(game.PixelIn("2-1", 0.5f, 0.15f), platform::Color::Black()));
}

TEST(GameScreenRender, KeyboardBoardAndBarsFitTheScreenWithoutOverlapping) {
    for (const ScreenSize& size : SIZES) {
        SCOPED_TRACE(SizeName(size));
        DrawnGame game(size.width, size.height);
        const render::SoftwareFrame& frame = game.Draw();
        auto inside = [&](const platform::Application::ScreenRect& rect) {
            return rect.left >= 0 && rect.top >= 0 && rect.right <= static_cast<float>(size.width) + 0.5f &&
                   rect.bottom <= static_cast<float>(size.height) + 0.5f;
        };
        std::vector<input::InputKeyboardKey*> keys;
        game.Object("KeyboardPanel").GetComponentsInChildren<input::InputKeyboardKey>(keys);
        ASSERT_EQ(keys.size(), 26u);
        for (const input::InputKeyboardKey* key : keys) {
            const auto rect = game.App().ScreenRectOf(key->gameObject());
            EXPECT_TRUE(inside(rect)) << key->gameObject().name;
            // The cap's face shows near its top left, clear of the letter.
            EXPECT_TRUE(SameColour(frame.Pixel(static_cast<int>(rect.left + (rect.right - rect.left) * 0.2f),
                                               static_cast<int>(rect.top + (rect.bottom - rect.top) * 0.2f)),
                                   screens::theme::KEY))
                << key->gameObject().name;
        }
        EXPECT_TRUE(inside(game.RectOf("ClearButton")));
        const auto board = game.App().ScreenRectOf(game.Grid().currentPuzzleCells.front()->gameObject());
        const auto lastCell = game.App().ScreenRectOf(game.Grid().currentPuzzleCells.back()->gameObject());
        const platform::Application::ScreenRect cells{board.left, board.top, lastCell.right, lastCell.bottom};
        EXPECT_TRUE(inside(cells));
        EXPECT_LE(game.RectOf("TopBar").bottom, cells.top + 0.5f);
        EXPECT_LE(cells.bottom, game.RectOf("PlayToolbar").top + 0.5f);
        EXPECT_LE(game.RectOf("ClueLine").bottom, game.RectOf("KeyboardPanel").top + 0.5f);
    }
}

TEST(GameScreenRender, AHeldKeyShowsItsPressedCap) {
    DrawnGame game(540, 960);
    game.Run("tap 1-1");
    platform::GameObject& key = game.Object("KeyQ");
    const auto rect = game.App().ScreenRectOf(key);
    const platform::Vec2 centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    game.Draw();
    EXPECT_TRUE(SameColour(game.PixelIn("KeyQ", 0.2f, 0.3f), screens::theme::KEY));
    game.App().GetInput().Queue({0, platform::TouchPhase::Began, centre});
    game.Runner().RunFrames(1, 1.0f / 60);
    game.Draw();
    EXPECT_TRUE(SameColour(game.PixelIn("KeyQ", 0.2f, 0.3f), screens::theme::KEY_PRESSED));
    game.App().GetInput().Queue({0, platform::TouchPhase::Ended, centre});
    game.Runner().RunFrames(1, 1.0f / 60);
    game.Draw();
    EXPECT_TRUE(SameColour(game.PixelIn("KeyQ", 0.2f, 0.3f), screens::theme::KEY));
}

TEST(GameScreenRender, ScenarioScreenshotIsAPngOfTheScreenSize) {
    DrawnGame game(768, 1024);
    game.Runner().SetScreenshotWriter(render::WriteScreenshot);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "tts-render-test-shot.png";
    std::filesystem::remove(file);
    game.Run("tap 1-1");
    game.Run("screenshot " + file.string());
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 768);
    EXPECT_EQ(image->h, 1024);
    SDL_FreeSurface(image);
    std::filesystem::remove(file);

    std::string why;
    EXPECT_FALSE(render::WriteScreenshot(game.App(), "/nonexistent-folder/shot.png", why));
    EXPECT_NE(why.find("/nonexistent-folder/shot.png"), std::string::npos) << why;
}

} // namespace

namespace {

// The clue toggle's flash lights the clue line up, and it fades back to the bar's own colour.
TEST(GameScreenRender, TheClueToggleFlashesTheClueLine) {
    DrawnGame game(1080, 1920);
    const platform::Color resting = screens::theme::CLUE_BAR;
    // A point of the bar itself, just left of the word button at its right end.
    auto barPixel = [&] {
        return game.Draw().Pixel(static_cast<int>(game.RectOf("NextWordButton").left) - 8,
                                 static_cast<int>(game.RectOf("ClueLine").top) + 12);
    };
    EXPECT_TRUE(SameColour(barPixel(), resting));
    game.Run("tap ClueToggle");
    EXPECT_TRUE(SameColour(barPixel(), screens::theme::CLUE_FLASH));
    game.Run("wait 0.2");
    const platform::Color fading = barPixel();
    EXPECT_FALSE(SameColour(fading, screens::theme::CLUE_FLASH));
    EXPECT_FALSE(SameColour(fading, resting));
    game.Run("wait 0.5");
    EXPECT_TRUE(SameColour(barPixel(), resting));
}

} // namespace

TEST(GameScreenRender, TheZoomedBoardIsDrawnOnlyInsideItsArea) {
    DrawnGame game(1080, 1920, "big25.xml");
    game.Draw();
    // Zoomed in on the middle: the board goes on behind the toolbar and the keyboard.
    input::ZoomPanView::Instance->SetOrthographicSize(2);
    game.Grid().OnSetSelectedCell(game.Grid().CellNamed("13-13"));
    const auto area = game.App().MainCamera().ViewArea();
    const auto toggle = game.RectOf("AcrossToggle");
    const auto toolbar = game.RectOf("PlayToolbar");
    const render::SoftwareFrame& frame = game.Draw();
    // Between the toolbar's first two buttons: the screen's background, no cell or grid line.
    const int gapX = static_cast<int>(toggle.right) + 3;
    const int gapY = static_cast<int>((toolbar.top + toolbar.bottom) / 2);
    EXPECT_TRUE(SameColour(frame.Pixel(gapX, gapY), screens::theme::BACKGROUND));
    // Just above the area's lower edge the board is drawn.
    EXPECT_FALSE(SameColour(frame.Pixel(gapX, static_cast<int>(area.bottom) - 3), screens::theme::BACKGROUND));
}
