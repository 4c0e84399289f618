// The window's frames: drawn into a frame of our own that keeps its pixels, where only what changed
// is drawn again; the changed parts are copied to the window's own surface and only they are sent
// to the screen.
#pragma once

#include "render/sdl/fonts.h"
#include "render/sdl/software_frame.h"

#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Window;

namespace platform {
class Application;
}

namespace render {

class WindowPainter {
public:
    // Throws std::runtime_error naming what could not start (the font, the frame).
    WindowPainter(SDL_Window* window, const FontFiles& fonts);
    WindowPainter(const WindowPainter&) = delete;
    WindowPainter& operator=(const WindowPainter&) = delete;

    // The window's drawing surface in pixels (0 × 0 when it has none); the app's screen size.
    static bool SurfaceSize(SDL_Window* window, int& width, int& height);

    // Draws the app's scene and shows what changed in the window. `whole` draws and shows
    // everything (the window was uncovered or resized). Throws std::runtime_error when the window
    // has no surface to show it on.
    void Paint(platform::Application& app, bool whole);

private:
    SDL_Window* m_window;
    SoftwareFrame m_frame;
    // The surface last painted: SDL makes a new one when the window is resized.
    SDL_Surface* m_shown = nullptr;
    int m_shownWidth = 0;
    int m_shownHeight = 0;
    std::vector<SDL_Rect> m_rects;
};

} // namespace render
