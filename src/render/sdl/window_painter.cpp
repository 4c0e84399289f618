// The window's frames from an offscreen frame, uploaded where they changed.
#include "render/sdl/window_painter.h"

#include "platform/application.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>

namespace render {

WindowPainter::WindowPainter(SDL_Renderer* renderer, const FontFiles& fonts)
    : m_renderer(renderer), m_frame(1, 1, fonts) {}

WindowPainter::~WindowPainter() {
    if (m_texture != nullptr) {
        SDL_DestroyTexture(m_texture);
    }
}

void WindowPainter::Paint(platform::Application& app, bool whole) {
    const int width = app.ScreenWidth();
    const int height = app.ScreenHeight();
    if (m_texture == nullptr || width != m_textureWidth || height != m_textureHeight) {
        if (m_texture != nullptr) {
            SDL_DestroyTexture(m_texture);
        }
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                      width, height);
        if (m_texture == nullptr) {
            throw std::runtime_error(std::string("cannot make the window's picture: ") + SDL_GetError());
        }
        m_textureWidth = width;
        m_textureHeight = height;
        whole = true;
    }
    if (whole) {
        m_frame.DrawWhole(app);
    } else {
        m_frame.Draw(app);
    }
    const FrameDamage& damage = m_frame.LastDamage();
    const auto* pixels = static_cast<const unsigned char*>(m_frame.Pixels());
    const int pitch = m_frame.Pitch();
    if (damage.whole) {
        SDL_UpdateTexture(m_texture, nullptr, pixels, pitch);
    } else {
        for (const Rect& area : damage.rects) {
            const SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                                static_cast<int>(area.h)};
            SDL_UpdateTexture(m_texture, &rect, pixels + static_cast<ptrdiff_t>(rect.y) * pitch + rect.x * 4,
                              pitch);
        }
    }
    SDL_RenderCopy(m_renderer, m_texture, nullptr, nullptr);
}

} // namespace render
