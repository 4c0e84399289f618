// The window's frames from an offscreen frame, copied to the window's surface where they changed.
#include "render/sdl/window_painter.h"

#include "platform/application.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace render {

namespace {

// What of `area` lies on a surface of `width` × `height`.
SDL_Rect OnSurface(const Rect& area, int width, int height) {
    // The right and bottom edges are clamped from left and top upwards, so a size never goes
    // negative. On a width of 100, x = -5 with w = 20 gives columns 0 to 15, while x = 120 with w
    // = 10 gives left = right = 100, an empty rect that Paint drops.
    const int left = std::clamp(static_cast<int>(area.x), 0, width);
    const int top = std::clamp(static_cast<int>(area.y), 0, height);
    const int right = std::clamp(static_cast<int>(area.x + area.w), left, width);
    const int bottom = std::clamp(static_cast<int>(area.y + area.h), top, height);
    return {left, top, right - left, bottom - top};
}

} // namespace

// The frame refuses a size of zero, so it starts at one pixel and takes the app's screen size at
// the first paint.
WindowPainter::WindowPainter(SDL_Window* window, const FontFiles& fonts) : m_window(window), m_frame(1, 1, fonts) {}

bool WindowPainter::SurfaceSize(SDL_Window* window, int& width, int& height) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    width = surface != nullptr ? surface->w : 0;
    height = surface != nullptr ? surface->h : 0;
    return surface != nullptr;
}

void WindowPainter::Paint(platform::Application& app, bool whole) {
    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (target == nullptr) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    // A new surface shows nothing painted earlier, so partial damage would leave holes in it. The
    // size is compared as well because a new surface can land at the old one's address. The shown
    // pointer starts null, which makes the first paint a whole one.
    if (target != m_shown || target->w != m_shownWidth || target->h != m_shownHeight) {
        m_shown = target;
        m_shownWidth = target->w;
        m_shownHeight = target->h;
        whole = true;
    }
    if (whole) {
        m_frame.DrawWhole(app);
    } else {
        m_frame.Draw(app);
    }
    const FrameDamage& damage = m_frame.LastDamage();
    // The window's surface and the frame can differ in size, so the copy keeps to the area both
    // have.
    const int width = std::min(target->w, m_frame.Width());
    const int height = std::min(target->h, m_frame.Height());
    m_rects.clear();
    if (damage.whole) {
        m_rects.push_back({0, 0, width, height});
    } else {
        for (const Rect& area : damage.rects) {
            const SDL_Rect rect = OnSurface(area, width, height);
            if (rect.w > 0 && rect.h > 0) {
                m_rects.push_back(rect);
            }
        }
    }
    // With nothing changed, the window keeps its last picture and no lock or update is needed.
    if (m_rects.empty()) {
        return;
    }
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    const auto* pixels = static_cast<const unsigned char*>(m_frame.Pixels());
    auto* shown = static_cast<unsigned char*>(target->pixels);
    const int bytesPerPixel = target->format->BytesPerPixel;
    for (const SDL_Rect& rect : m_rects) {
        // The frame has four bytes a pixel, the window its own format, so each side gets its own
        // offset. For a rect at (10, 2), a frame pitch of 400 gives 2 * 400 + 10 * 4 = 840, and a
        // two-byte window format with a pitch of 200 gives 420.
        SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888,
                          pixels + static_cast<ptrdiff_t>(rect.y) * m_frame.Pitch() + rect.x * 4, m_frame.Pitch(),
                          target->format->format,
                          shown + static_cast<ptrdiff_t>(rect.y) * target->pitch + rect.x * bytesPerPixel,
                          target->pitch);
    }
    // The lock covers only the direct writes and is given back before SDL sends the surface to the
    // screen.
    if (SDL_MUSTLOCK(target)) {
        SDL_UnlockSurface(target);
    }
    // Only the changed parts travel to the screen.
    SDL_UpdateWindowSurfaceRects(m_window, m_rects.data(), static_cast<int>(m_rects.size()));
}

} // namespace render
