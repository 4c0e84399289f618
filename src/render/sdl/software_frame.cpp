// Offscreen drawing with SDL's software renderer.
#include "render/sdl/software_frame.h"

#include "platform/application.h"
#include "render/scene_renderer.h"
#include "render/sdl/sdl_canvas.h"

#include <SDL.h>

#include <stdexcept>

namespace render {

// Scenes are drawn into an ARGB surface in memory, through a software renderer and a canvas
// stacked on it, and the pixels are read straight back from that surface. Resize builds the three
// in the order surface, renderer, canvas, and they are torn down the other way round, since each
// works on the one before it. A draw first matches the frame's size to the app's screen, then lets
// the scene drawer repaint what it must and keeps the damage it reports for callers that copy only
// the changed parts.
SoftwareFrame::SoftwareFrame(int width, int height, const FontFiles& fonts) : m_fonts(fonts) {
    Resize(width, height);
}

SoftwareFrame::~SoftwareFrame() {
    // The canvas may hold cached textures, which belong to the renderer and die with it, so it has
    // to go first.
    m_canvas.reset();
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

void SoftwareFrame::Resize(int width, int height) {
    // Checked before anything is torn down, so a refused size leaves the present frame usable.
    if (width <= 0 || height <= 0) {
        throw std::runtime_error("an offscreen frame needs a positive size, not " + std::to_string(width) +
                                 " x " + std::to_string(height));
    }
    m_canvas.reset();
    // The new surface holds none of the old pixels, so the next draw has to be a whole one.
    m_drawer.Invalidate();
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
        m_renderer = nullptr;
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface == nullptr) {
        throw std::runtime_error(std::string("cannot make an offscreen surface: ") + SDL_GetError());
    }
    // A frame whose construction fails here is never destroyed: what was made so far goes now.
    auto release = [this] {
        if (m_renderer != nullptr) {
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
        SDL_FreeSurface(m_surface);
        // Both pointers end up null, so after a failed later resize the destructor does not free
        // them twice.
        m_surface = nullptr;
    };
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        // Copied before the release, whose SDL calls could replace the error text.
        const std::string why = SDL_GetError();
        release();
        throw std::runtime_error("cannot start the software renderer: " + why);
    }
    try {
        m_canvas = std::make_unique<SdlCanvas>(m_renderer, m_fonts, m_surface);
    } catch (...) {
        release();
        throw;
    }
    m_width = width;
    m_height = height;
}

// The reference holds only until the next resize, which a Draw can cause, because that builds a
// new canvas.
Canvas& SoftwareFrame::GetCanvas() {
    return *m_canvas;
}

const FrameDamage& SoftwareFrame::Draw(platform::Application& app) {
    if (app.ScreenWidth() != m_width || app.ScreenHeight() != m_height) {
        Resize(app.ScreenWidth(), app.ScreenHeight());
    }
    m_damage = m_drawer.Draw(*m_canvas, app);
    // SDL queues drawing commands; until they are flushed the surface's memory may lack the latest
    // ones.
    SDL_RenderFlush(m_renderer);
    m_canvas->EndFrame();
    return m_damage;
}

void SoftwareFrame::DrawWhole(platform::Application& app) {
    m_drawer.Invalidate();
    Draw(app);
}

const void* SoftwareFrame::Pixels() const { return m_surface->pixels; }

int SoftwareFrame::Pitch() const { return m_surface->pitch; }

Color SoftwareFrame::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " is outside the " +
                                std::to_string(m_width) + " x " + std::to_string(m_height) + " frame");
    }
    // The pitch counts bytes and may exceed four times the width. With a pitch of 48, pixel (3, 2)
    // starts at byte 2 * 48 + 3 * 4 = 108.
    const auto* row =
        static_cast<const Uint8*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRGBA(value, m_surface->format, &r, &g, &b, &a);
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

} // namespace render
