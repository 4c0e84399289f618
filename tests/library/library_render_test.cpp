// The library drawn offscreen: tiles show their miniature (solid cells black, saved letters
// tinted) at phone size, the lock veils a locked tile, and the covers are painted in the
// catalogue's colours.
#include "library_fixture.h"

#include "platform/widgets.h"
#include "render/sdl/software_frame.h"
#include "screens/library_theme.h"

namespace {

using library_test::LibraryFixture;

bool Near(const platform::Color& a, const platform::Color& b) {
    const float tolerance = 2.5f / 255.0f;
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

platform::Color Centre(render::SoftwareFrame& frame, const platform::Application::ScreenRect& rect) {
    return frame.Pixel(static_cast<int>((rect.left + rect.right) / 2), static_cast<int>((rect.top + rect.bottom) / 2));
}

// Where cell `index` of a tile's miniature lies on the screen: its share of the picture's rect.
platform::Application::ScreenRect CellOnScreen(platform::Application& app, const library::PuzzleButton& tile,
                                               int index) {
    const platform::CellGrid& picture = *tile.preview;
    const auto whole = app.ScreenRectOf(picture.gameObject());
    const float width = (whole.right - whole.left) / static_cast<float>(picture.side());
    const float height = (whole.bottom - whole.top) / static_cast<float>(picture.side());
    const float left = whole.left + width * static_cast<float>(index % picture.side());
    const float top = whole.top + height * static_cast<float>(index / picture.side());
    return {left, top, left + width, top + height};
}

render::FontFiles Fonts() {
    std::string why;
    auto fonts = render::FindFont(nullptr, why);
    if (!fonts) {
        throw std::runtime_error(why);
    }
    return *fonts;
}

TEST(LibraryDrawing, TilesShowTheirMiniatureAndLocksAtPhoneSizes) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1920, 1080}}) {
        auto store = platform::MakeMemorySettingsStore();
        store->SetString("F01 ** 1-1", "A");
        LibraryFixture game(std::move(store));
        game.Run("screen " + std::to_string(width) + " " + std::to_string(height) + "\ntap PlayButton");
        render::SoftwareFrame frame(width, height, Fonts());
        frame.Draw(game.App());
        game.Run("tap mag-Pertama");
        frame.Draw(game.App());
        const library::PuzzleButton& open = game.Tile(0);
        const auto cell = [&](const library::PuzzleButton& tile, int index) {
            return CellOnScreen(game.App(), tile, index);
        };
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        EXPECT_TRUE(Near(Centre(frame, cell(open, 3)), platform::Color::Black())) << size;
        EXPECT_TRUE(Near(Centre(frame, cell(open, 0)), open.filledCell)) << size;
        EXPECT_TRUE(Near(Centre(frame, cell(open, 1)), platform::Color::White())) << size;
        // A locked tile's solid cell shows through the veil, lighter than black.
        const platform::Color veiled = Centre(frame, cell(game.Tile(1), 3));
        EXPECT_GT(veiled.r, 0.5f) << size;
        // A miniature cell is big enough to see: at least 10 pixels a side.
        const auto rect = cell(open, 0);
        EXPECT_GE(rect.right - rect.left, 10.0f) << size;
    }
}

TEST(LibraryDrawing, CoversArePaintedInTheirCataloguesColour) {
    LibraryFixture game;
    game.Run("tap PlayButton");
    render::SoftwareFrame frame(1080, 1920, Fonts());
    frame.Draw(game.App());
    const platform::GameObject& logo = game.Unit("mag-Pertama")->logoDisplay->gameObject();
    const auto rect = game.App().ScreenRectOf(logo);
    // Top left of the cover, clear of the title and the crossword motif.
    const platform::Color painted = frame.Pixel(static_cast<int>(rect.left + (rect.right - rect.left) * 0.06f),
                                                static_cast<int>(rect.top + (rect.bottom - rect.top) * 0.5f));
    EXPECT_TRUE(Near(painted, platform::Color{0xE8 / 255.0f, 0x74 / 255.0f, 0x3B / 255.0f, 1}))
        << scenario::ColorHex(painted);
}

} // namespace
