// The window's frames: drawn into a frame of our own that keeps its pixels, where only what changed
// is drawn again; the changed parts go up to the window's texture, which is shown whole.
#pragma once

#include "render/sdl/fonts.h"
#include "render/sdl/software_frame.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class Application;
}

namespace render {

class WindowPainter {
public:
    // Throws std::runtime_error naming what could not start (the font, the frame).
    WindowPainter(SDL_Renderer* renderer, const FontFiles& fonts);
    ~WindowPainter();
    WindowPainter(const WindowPainter&) = delete;
    WindowPainter& operator=(const WindowPainter&) = delete;

    // Draws the app's scene and copies it onto the renderer's target; the caller presents it.
    // `whole` draws and uploads everything (the window was uncovered or resized).
    void Paint(platform::Application& app, bool whole);

private:
    SDL_Renderer* m_renderer;
    SoftwareFrame m_frame;
    SDL_Texture* m_texture = nullptr;
    int m_textureWidth = 0;
    int m_textureHeight = 0;
};

} // namespace render
