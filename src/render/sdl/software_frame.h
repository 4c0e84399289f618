// A frame drawn without a display: SDL's software renderer on an offscreen surface, for
// screenshots, rendering tests and benchmarks.
#pragma once

#include "render/canvas.h"
#include "render/sdl/fonts.h"
#include "render/scene_renderer.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {
class Application;
}

namespace render {

class SdlCanvas;

class SoftwareFrame {
public:
    // A surface of `width` × `height` pixels. Throws std::runtime_error when SDL or the font
    // cannot start (the message says which).
    SoftwareFrame(int width, int height, const FontFiles& fonts);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Canvas& GetCanvas();

    // Draws the app's scene (resizing the surface to the app's screen size when it differs):
    // the first frame whole, later ones only where the scene changed since the last.
    const FrameDamage& Draw(platform::Application& app);
    // Draws the whole scene, whatever changed.
    void DrawWhole(platform::Application& app);
    const FrameDamage& LastDamage() const { return m_damage; }
    // The frame's pixels (ARGB, `Pitch()` bytes a row).
    const void* Pixels() const;
    int Pitch() const;
    // The colour of one pixel of what has been drawn.
    Color Pixel(int x, int y) const;
    bool SavePng(const std::string& file, std::string& why) const;

private:
    void Resize(int width, int height);

    int m_width = 0;
    int m_height = 0;
    FontFiles m_fonts;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlCanvas> m_canvas;
    SceneDrawer m_drawer;
    FrameDamage m_damage;
};

// The scenario runner's "screenshot FILE": the current frame of `app` as a PNG.
bool WriteScreenshot(platform::Application& app, const std::string& file, std::string& why);

} // namespace render
