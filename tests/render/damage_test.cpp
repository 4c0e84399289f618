// Drawing only what changed: a frame drawn from the last one's pixels is the same, pixel for pixel,
// as the whole frame drawn anew, and a key press redraws a small part of the screen.
#include "render_fixture.h"

#include "input/input_keyboard.h"
#include "render/sdl/window_painter.h"

#include <SDL.h>

namespace {

using render_test::DrawnGame;

// Counts the pixels where two frames of the same size differ.
int DifferentPixels(const render::SoftwareFrame& a, const render::SoftwareFrame& b) {
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const platform::Color p = a.Pixel(x, y);
            const platform::Color q = b.Pixel(x, y);
            differ += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    }
    return differ;
}

TEST(DamageRegions, EveryPartlyDrawnFrameEqualsTheWholeFrame) {
    DrawnGame game(540, 960, "rumah5.xml");
    render::SoftwareFrame whole(540, 960, render_test::TestFonts());
    game.Draw();
    const char* steps[] = {
        "tap 1-1",          "key R",         "key U",          "tap ClueToggle",
        "frames 6",         "frames 30",     "tap HintButton", "tap HintLetterButton",
        "tap 3-1",          "clear",         "tap InfoButton", "tap InfoCloseButton",
        "tap AcrossToggle", "tap PenToggle", "key Z",          "screen 600 960",
        "tap 5-5",
    };
    for (const char* step : steps) {
        SCOPED_TRACE(step);
        game.Run(step);
        const render::FrameDamage& damage = game.Frame().Draw(game.App());
        whole.DrawWhole(game.App());
        EXPECT_EQ(DifferentPixels(game.Frame(), whole), 0) << (damage.whole ? "whole" : "in pieces");
    }
}

// The window is sent only what changed, onto what it showed before: after every step it shows the
// whole frame drawn anew, pixel for pixel.
TEST(DamageRegions, TheWindowShowsTheWholeFrameAfterEveryPartlyPaintedOne) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("tts", 0, 0, 540, 960, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        DrawnGame game(540, 960, "rumah5.xml");
        render::SoftwareFrame whole(1, 1, render_test::TestFonts());
        render::WindowPainter painter(window, render_test::TestFonts());
        painter.Paint(game.App(), false);
        for (const std::string step :
             {"tap 1-1", "key R", "tap InfoButton", "tap InfoCloseButton", "tap 3-1", "key Z", "screen 600 960", "key Q"}) {
            SCOPED_TRACE(step);
            if (step == "screen 600 960") {
                // The window is made wider: SDL gives it a new surface, painted whole.
                SDL_SetWindowSize(window, 600, 960);
            }
            game.Run(step);
            painter.Paint(game.App(), false);
            whole.DrawWhole(game.App());
            const SDL_Surface* shown = SDL_GetWindowSurface(window);
            ASSERT_EQ(shown->w, whole.Width());
            ASSERT_EQ(shown->format->BytesPerPixel, 4);
            int differ = 0;
            for (int y = 0; y < whole.Height(); ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(shown->pixels) + y * shown->pitch);
                for (int x = 0; x < whole.Width(); ++x) {
                    Uint8 r = 0;
                    Uint8 g = 0;
                    Uint8 b = 0;
                    SDL_GetRGB(row[x], shown->format, &r, &g, &b);
                    const platform::Color expected = whole.Pixel(x, y);
                    differ += (std::lround(expected.r * 255) != r || std::lround(expected.g * 255) != g ||
                               std::lround(expected.b * 255) != b)
                                  ? 1
                                  : 0;
                }
            }
            EXPECT_EQ(differ, 0);
        }
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(DamageRegions, AKeyPressRedrawsItsCellsTheStripAndTheClueOnly) {
    DrawnGame game(1080, 1920, "rumah5.xml");
    game.Run("tap 1-1");
    game.Draw();
    game.Run("key R");
    const render::FrameDamage& damage = game.Frame().Draw(game.App());
    ASSERT_FALSE(damage.whole);
    EXPECT_LT(damage.area, 0.25f * 1080 * 1920);
    // The typed cell, the cursor's new cell and the strip's cells are in what was redrawn.
    auto covered = [&](const platform::Application::ScreenRect& rect) {
        for (const render::Rect& area : damage.rects) {
            if (area.x <= rect.left && area.y <= rect.top && area.Right() >= rect.right &&
                area.Bottom() >= rect.bottom) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(covered(game.RectOf("1-1")));
    EXPECT_TRUE(covered(game.RectOf("1-2")));
    EXPECT_TRUE(covered(
        game.App().ScreenRectOf(input::InputKeyboard::Instance->keyboardInputCells.front()->gameObject())));
    // Nothing changed: nothing is drawn.
    EXPECT_EQ(game.Frame().Draw(game.App()).area, 0.0f);
}

} // namespace
