// Draws rectangles, anti-aliased shapes and cached text pictures with SDL_Renderer and SDL_ttf.
#include "render/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace render {

namespace {

// Text pictures unused for this many frames are freed.
constexpr unsigned long TEXT_KEEP_FRAMES = 240;
// DejaVu Sans' capital height as a share of the em: centres capitals in their box.
constexpr float CAP_HEIGHT = 0.729f;
// Width of the soft edge that anti-aliases shapes, in pixels.
constexpr float FEATHER = 1.0f;

// Twice the signed area of the triangle o, a, b. With y pointing down it is positive when the
// points run clockwise on screen; FillConvex sums it from the origin to learn an outline's
// winding.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A zero vector stays zero instead of dividing by zero. Line relies on that to spot coincident
// ends, and FillConvex to let a repeated point add nothing to a corner's normal.
Vec2 Normalised(Vec2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{};
}

// `r, g, b` laid over an ARGB8888 pixel at `alpha` (0..255).
// Red and blue are worked out together in one word, green in another; each channel is rounded
// to the nearest of a division by 255.
inline void BlendArgb(Uint32& pixel, Uint32 r, Uint32 g, Uint32 b, Uint32 alpha) {
    const Uint32 keep = 255 - alpha;
    // Red and blue each have 16 bits of room. The largest sum, 255 * 255 + 128 = 65153, still
    // fits, so blue cannot carry into red.
    Uint32 redBlue = (pixel & 0x00FF00FFu) * keep + ((r << 16) | b) * alpha + 0x00800080u;
    // Adding the high byte back before the shift divides by 255 without a division. For 0 going to
    // 255 at alpha 128: 32640 + 128 = 32768, plus 128 is 32896, and the shift gives 128.
    redBlue = ((redBlue + ((redBlue >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    Uint32 green = ((pixel >> 8) & 0xFFu) * keep + g * alpha + 0x80u;
    green = ((green + (green >> 8)) >> 8) & 0xFFu;
    pixel = 0xFF000000u | redBlue | (green << 8);
}

// Straight pieces for a quarter circle, about one per 2.5 pixels of radius: radius 10 gives 4,
// radius 3 is raised to 2 and radius 50 is held at 16.
int ArcSegments(float radius) {
    return std::clamp(static_cast<int>(radius / 2.5f), 2, 16);
}

} // namespace

// A direct target is taken up only with 4 bytes per pixel, since the direct paths address it as
// Uint32. Otherwise m_direct stays null and drawing goes through the renderer. The surface must be
// the one the renderer draws to, or the two paths would not mix.
SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FontFiles fonts, SDL_Surface* directTarget)
    : m_renderer(renderer), m_files(std::move(fonts)),
      m_direct(directTarget != nullptr && directTarget->format->BytesPerPixel == 4 ? directTarget : nullptr),
      m_directIsArgb(m_direct != nullptr && m_direct->format->format == SDL_PIXELFORMAT_ARGB8888) {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("text drawing cannot start: ") + TTF_GetError());
    }
    // Sets the renderer and m_blending to the same state, because SetBlending skips the call when
    // its own record says nothing changed.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_blending = Blending::On;
    // Opening one size now reports a broken font file at start-up rather than mid-game.
    Font(16, Weight::Regular);
}

SdlCanvas::~SdlCanvas() {
    // Textures and fonts are released here because members are destroyed after this body, when
    // TTF_Quit has already run. The renderer must still exist at this point for the textures.
    m_texts.clear();
    m_fonts.clear();
    TTF_Quit();
}

int SdlCanvas::Width() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return width;
}

int SdlCanvas::Height() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return height;
}

// Channels are clamped first, so a value outside 0 to 1 saturates instead of wrapping in the byte:
// 0.5 becomes 128 and 1.5 becomes 255.
SDL_Color SdlCanvas::ToSdl(const Color& color) {
    auto channel = [](float value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void SdlCanvas::SetDrawColor(const Color& color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
}

// The renderer's blend mode must be changed through here once the constructor has run. A direct
// SDL call would leave m_blending out of date and the next switch could be skipped.
void SdlCanvas::SetBlending(Blending blending) {
    if (blending != m_blending) {
        m_blending = blending;
        SDL_SetRenderDrawBlendMode(m_renderer,
                                   blending == Blending::On ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
}

// SDL clears the whole target whatever the clip rectangle, and writes the colour without blending.
void SdlCanvas::Clear(const Color& color) {
    SetDrawColor(color);
    SDL_RenderClear(m_renderer);
}

// The rectangle is kept in m_clip as well as given to the renderer, since pixels written straight
// into the surface bypass the renderer's clipping; ClipDirect applies it there. Null lifts the
// clip.
void SdlCanvas::SetClip(const Rect* rect) {
    m_clipped = rect != nullptr;
    if (m_clipped) {
        m_clip = {static_cast<int>(std::lround(rect->x)), static_cast<int>(std::lround(rect->y)),
                  static_cast<int>(std::lround(rect->w)), static_cast<int>(std::lround(rect->h))};
    }
    SDL_RenderSetClipRect(m_renderer, m_clipped ? &m_clip : nullptr);
}

void SdlCanvas::FillRect(const Rect& rect, const Color& color) {
    if (color.a <= 0) {
        return;
    }
    // Edges are rounded rather than position and size, so neighbours that share an edge meet
    // without gap or overlap. A rect at 0.4 with width 1.4 covers pixels 0 and 1, and one starting
    // at 1.8 begins at pixel 2.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    const int right = static_cast<int>(std::lround(rect.Right()));
    const int bottom = static_cast<int>(std::lround(rect.Bottom()));
    if (right <= left || bottom <= top) {
        return;
    }
    if (m_direct != nullptr) {
        int l = left;
        int t = top;
        int r = right;
        int b = bottom;
        if (ClipDirect(l, t, r, b)) {
            FillDirect(l, t, r, b, color);
        }
        return;
    }
    const SDL_Rect snapped{left, top, right - left, bottom - top};
    SetDrawColor(color);
    // An opaque fill replaces what is below, so blending would cost time and change nothing.
    SetBlending(color.a >= 1 ? Blending::Off : Blending::On);
    SDL_RenderFillRect(m_renderer, &snapped);
}

// Writes a half-open pixel range into the surface at once. There are no bounds checks against the
// surface here: callers pass coordinates that ClipDirect has already cut to it.
void SdlCanvas::FillDirect(int left, int top, int right, int bottom, const Color& color) {
    if (right <= left || bottom <= top) {
        return;
    }
    // What the renderer has queued lies below this rect: draw it first.
    SDL_RenderFlush(m_renderer);
    const SDL_Color c = ToSdl(color);
    auto* base = static_cast<Uint8*>(m_direct->pixels);
    if (c.a == 255) {
        const Uint32 pixel = SDL_MapRGBA(m_direct->format, c.r, c.g, c.b, c.a);
        const auto width = static_cast<size_t>(right - left);
        // The pitch is in bytes and may exceed the row's pixels, so rows are found through a byte
        // pointer and only then treated as 32-bit pixels.
        auto* first = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(top) * m_direct->pitch) + left;
        std::fill(first, first + width, pixel);
        constexpr size_t NARROW = 16;
        for (int y = top + 1; y < bottom; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * m_direct->pitch) + left;
            if (width < NARROW) {
                std::fill(row, row + width, pixel);
            } else {
                // A copy of the first row: the library's copy moves many pixels a store.
                std::memcpy(row, first, width * sizeof(Uint32));
            }
        }
        return;
    }
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * m_direct->pitch);
        // Testing the layout here, outside the pixel loop, spares a test per pixel on the common
        // path.
        if (m_directIsArgb) {
            for (int x = left; x < right; ++x) {
                BlendArgb(row[x], c.r, c.g, c.b, c.a);
            }
        } else {
            for (int x = left; x < right; ++x) {
                BlendDirect(row[x], c, c.a);
            }
        }
    }
}

// Lays a colour over one pixel at the given alpha, 0 to 255, which replaces the colour's own. The
// result is opaque in either branch.
void SdlCanvas::BlendDirect(Uint32& pixel, const SDL_Color& color, int alpha) const {
    if (m_directIsArgb) {
        // The offscreen frame's own layout: integer blending, no format lookups.
        BlendArgb(pixel, color.r, color.g, color.b, static_cast<Uint32>(alpha));
        return;
    }
    const SDL_PixelFormat* format = m_direct->format;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_GetRGB(pixel, format, &r, &g, &b);
    auto mix = [alpha](int from, int to) {
        // Adding 127 rounds the division to the nearest: 0 going to 255 at alpha 128 gives 32767 /
        // 255, which is 128.
        return static_cast<Uint8>((to * alpha + from * (255 - alpha) + 127) / 255);
    };
    pixel = SDL_MapRGBA(format, mix(r, color.r), mix(g, color.g), mix(b, color.b), 255);
}

// Cuts a half-open range to the surface and the current clip, in place. On a surface 100 wide with
// a clip at x 20, width 30, the span 10 to 60 becomes 20 to 50. False means nothing is left, and
// the edges may then be crossed, so callers must stop.
bool SdlCanvas::ClipDirect(int& left, int& top, int& right, int& bottom) const {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_direct->w);
    bottom = std::min(bottom, m_direct->h);
    if (m_clipped) {
        left = std::max(left, m_clip.x);
        top = std::max(top, m_clip.y);
        right = std::min(right, m_clip.x + m_clip.w);
        bottom = std::min(bottom, m_clip.y + m_clip.h);
    }
    return right > left && bottom > top;
}

void SdlCanvas::FillRoundedRect(const Rect& rect, float radius, const Color& color) {
    // Whole-pixel edges keep the straight sides crisp; only the corners need soft edges.
    const Rect snapped{std::round(rect.x), std::round(rect.y), std::round(rect.Right()) - std::round(rect.x),
                       std::round(rect.Bottom()) - std::round(rect.y)};
    // Rounding down half of each side keeps two radii within the rect, so no body part gets a
    // negative size. A 20 x 9 rect asked for radius 6 gets 4, leaving a middle band one pixel
    // high.
    radius = std::min({std::round(radius), std::floor(snapped.w / 2.0f), std::floor(snapped.h / 2.0f)});
    if (radius < 1.0f || color.a <= 0) {
        FillRect(snapped, color);
        return;
    }
    // The body as three rects that do not overlap, then a quarter disc in each corner.
    FillRect({snapped.x, snapped.y + radius, snapped.w, snapped.h - 2 * radius}, color);
    FillRect({snapped.x + radius, snapped.y, snapped.w - 2 * radius, radius}, color);
    FillRect({snapped.x + radius, snapped.Bottom() - radius, snapped.w - 2 * radius, radius}, color);
    const float half = std::numbers::pi_v<float> / 2.0f;
    // Each centre lies one radius in from its corner. Angles grow clockwise on screen, so the
    // calls go right-below, left-below, left-above, right-above.
    FillCorner({snapped.Right() - radius, snapped.Bottom() - radius}, radius, 0, color);
    FillCorner({snapped.x + radius, snapped.Bottom() - radius}, radius, half, color);
    FillCorner({snapped.x + radius, snapped.y + radius}, radius, 2 * half, color);
    FillCorner({snapped.Right() - radius, snapped.y + radius}, radius, 3 * half, color);
}

// Draws a quarter disc as a fan of triangles plus a fading rim. Vertex 0 is the centre, followed
// by pairs: solid at 1 + 2i, transparent at 2 + 2i. Radius 10 gives 4 segments, 11 vertices, 4
// body triangles and 8 rim triangles.
void SdlCanvas::FillCorner(Vec2 centre, float radius, float fromAngle, const Color& color) {
    if (m_direct != nullptr) {
        FillCornerDirect(centre, radius, fromAngle, color);
        return;
    }
    const int segments = ArcSegments(radius);
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    const SDL_Color solid = ToSdl(color);
    const SDL_Color faded{solid.r, solid.g, solid.b, 0};
    // The soft edge straddles the true radius, half inside and half outside, so the disc does not
    // look larger or smaller: radius 10 fades from 9.5 to 10.5.
    const float inner = radius - FEATHER / 2.0f;
    const float outer = radius + FEATHER / 2.0f;
    // The vertex and index buffers are members reused from call to call, which saves allocations.
    // FillConvex fills the same ones, so their contents do not outlast the call.
    m_vertices.clear();
    m_vertices.push_back({{centre.x, centre.y}, solid, {0, 0}});
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromAngle + quarter * static_cast<float>(i) / static_cast<float>(segments);
        const float cx = std::cos(angle);
        const float cy = std::sin(angle);
        m_vertices.push_back({{centre.x + inner * cx, centre.y + inner * cy}, solid, {0, 0}});
        m_vertices.push_back({{centre.x + outer * cx, centre.y + outer * cy}, faded, {0, 0}});
    }
    m_indices.clear();
    for (int i = 0; i < segments; ++i) {
        const int in = 1 + 2 * i;
        m_indices.insert(m_indices.end(), {0, in, in + 2});
    }
    SetBlending(color.a >= 1 ? Blending::Off : Blending::On);
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_indices.clear();
    for (int i = 0; i < segments; ++i) {
        const int in = 1 + 2 * i;
        m_indices.insert(m_indices.end(), {in, in + 1, in + 3, in, in + 3, in + 2});
    }
    // The rim needs blending even for an opaque colour, because its alpha runs down to 0 at the
    // outer vertices. The vertices are the ones already built; only the indices changed.
    SetBlending(Blending::On);
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
}

// The quarter disc straight into the surface, each pixel covered by its share of the disc (a soft
// rim one pixel wide): the renderer's blended triangles cost far more on a software surface.
void SdlCanvas::FillCornerDirect(Vec2 centre, float radius, float fromAngle, const Color& color) {
    const float quarter = std::numbers::pi_v<float> / 2.0f;
    // The angle is a float multiple of a quarter turn, so it is rounded to the nearest quarter
    // instead of truncated, which could pick the one before.
    const int which = static_cast<int>(std::lround(fromAngle / quarter)) % 4;
    // Quarter 0 lies right and below the centre, then clockwise on screen: left-below, left-above,
    // right-above.
    const bool right = which == 0 || which == 3;
    const bool below = which == 0 || which == 1;
    const int cx = static_cast<int>(std::lround(centre.x));
    const int cy = static_cast<int>(std::lround(centre.y));
    const int reach = static_cast<int>(std::ceil(radius + FEATHER));
    // The box extends from the centre in this quarter's direction only, so the four corners never
    // blend the same pixel twice. The extra pixel of reach leaves room for the rim: radius 6 gives
    // 7.
    int left = right ? cx : cx - reach;
    int top = below ? cy : cy - reach;
    int rightEdge = right ? cx + reach : cx;
    int bottom = below ? cy + reach : cy;
    if (!ClipDirect(left, top, rightEdge, bottom)) {
        return;
    }
    // The blending below reads the surface, so queued drawing has to be in it first.
    SDL_RenderFlush(m_renderer);
    const SDL_Color c = ToSdl(color);
    const Uint32 solid = SDL_MapRGBA(m_direct->format, c.r, c.g, c.b, 255);
    auto* base = static_cast<Uint8*>(m_direct->pixels);
    // Per row: pixels nearer the centre than radius − √½ are wholly covered, those farther than
    // radius + √½ not at all; only the few between need their share worked out.
    const float within = std::max(0.0f, radius - 0.7072f);
    const float beyond = radius + 0.7072f;
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * m_direct->pitch);
        // Distances are taken from the middle of the pixel, hence the half.
        const float dy = static_cast<float>(y) + 0.5f - centre.y;
        // Half the width of the row's wholly covered stretch. For radius 6 and dy 0.5 it is about
        // 5.27, so dx 0.5 to 4.5 need no further work. Rows beyond it get -1, which the test below
        // can never pass.
        const float fullHalf = within * within > dy * dy ? std::sqrt(within * within - dy * dy) : -1.0f;
        for (int x = left; x < rightEdge; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre.x;
            // Translucent colours take the longer way even well inside the disc, since each pixel
            // there still has to be mixed with what it holds.
            if (std::abs(dx) < fullHalf && c.a == 255) {
                row[x] = solid;
                continue;
            }
            const float squared = dx * dx + dy * dy;
            if (squared >= beyond * beyond) {
                continue;
            }
            // The pixel's extent across the rim: 1 along the axes, up to √2 on the diagonal.
            const float distance = std::sqrt(squared);
            const float across = std::max(FEATHER, (std::abs(dx) + std::abs(dy)) / std::max(distance, 0.001f));
            // The cover is one half exactly on the radius and changes linearly across the rim. For
            // radius 6 at dx 5.5, dy 0.5 the distance is about 5.52 and the rim 1.09 wide, so the
            // cover is about 0.94 and an opaque colour gets alpha 240.
            const float cover = std::clamp((radius - distance) / across + 0.5f, 0.0f, 1.0f);
            const int alpha = static_cast<int>(cover * static_cast<float>(c.a) + 0.5f);
            if (alpha >= 255) {
                row[x] = solid;
            } else if (alpha > 0) {
                BlendDirect(row[x], c, alpha);
            }
        }
    }
}

// The corners may come in either winding, as FillConvex works it out.
void SdlCanvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color) {
    FillConvex({a, b, c}, color);
}

// Draws through the renderer's triangles even when there is a direct surface, so the result is
// queued until a flush. The outline must be convex: the body is a fan around the average of its
// points, and a dent would be filled over. Fewer than three points draw nothing.
void SdlCanvas::FillConvex(const std::vector<Vec2>& outline, const Color& color) {
    const size_t count = outline.size();
    if (count < 3 || color.a <= 0) {
        return;
    }
    float doubledArea = 0;
    Vec2 centre{};
    for (size_t i = 0; i < count; ++i) {
        doubledArea += Cross({}, outline[i], outline[(i + 1) % count]);
        centre.x += outline[i].x;
        centre.y += outline[i].y;
    }
    centre = {centre.x / static_cast<float>(count), centre.y / static_cast<float>(count)};
    // Points on one line, or nearly so, enclose no area and give no reliable outward side.
    if (std::abs(doubledArea) < 0.01f) {
        return;
    }
    // Outward edge normals depend on the outline's winding.
    const float outward = doubledArea > 0 ? 1.0f : -1.0f;

    const SDL_Color solid = ToSdl(color);
    const SDL_Color faded{solid.r, solid.g, solid.b, 0};
    m_vertices.clear();
    m_indices.clear();
    m_vertices.push_back({{centre.x, centre.y}, solid, {0, 0}});
    for (size_t i = 0; i < count; ++i) {
        const Vec2 previous = outline[(i + count - 1) % count];
        const Vec2 here = outline[i];
        const Vec2 next = outline[(i + 1) % count];
        // Each edge turned by a quarter. In a clockwise outline this points outward: the top edge
        // from (0, 0) to (10, 0) gives (0, -1). The other winding is put right by the sign in
        // outward.
        const Vec2 in = Normalised({here.y - previous.y, previous.x - here.x});
        const Vec2 out = Normalised({next.y - here.y, here.x - next.x});
        Vec2 normal = Normalised({in.x + out.x, in.y + out.y});
        // Sharp corners get a longer offset so the soft edge keeps its width (capped).
        const float along = std::max(0.35f, normal.x * in.x + normal.y * in.y);
        const float offset = outward * FEATHER / 2.0f / along;
        normal = {normal.x * offset, normal.y * offset};
        // The solid point goes inside the outline and the transparent one outside, so the fade is
        // centred on the true edge.
        m_vertices.push_back({{here.x - normal.x, here.y - normal.y}, solid, {0, 0}});
        m_vertices.push_back({{here.x + normal.x, here.y + normal.y}, faded, {0, 0}});
    }
    // The body, one colour throughout: opaque bodies skip blending, which software rendering
    // makes costly. Then the soft rim, blended.
    for (size_t i = 0; i < count; ++i) {
        const int inner = static_cast<int>(1 + 2 * i);
        // The remainder joins the last corner back to the first, closing the shape.
        const int nextInner = static_cast<int>(1 + 2 * ((i + 1) % count));
        m_indices.insert(m_indices.end(), {0, inner, nextInner});
    }
    SetBlending(color.a >= 1 ? Blending::Off : Blending::On);
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_indices.clear();
    for (size_t i = 0; i < count; ++i) {
        const int inner = static_cast<int>(1 + 2 * i);
        const int outer = inner + 1;
        const int nextInner = static_cast<int>(1 + 2 * ((i + 1) % count));
        const int nextOuter = nextInner + 1;
        // Two triangles for each edge's strip, between the solid and the transparent points of two
        // neighbouring corners.
        m_indices.insert(m_indices.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    SetBlending(Blending::On);
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
}

// Builds one convex outline of two half circles and hands it to FillConvex, so a translucent
// stroke does not double up at its caps. A line whose ends coincide draws nothing, not even a dot.
void SdlCanvas::Line(Vec2 from, Vec2 to, float width, const Color& color) {
    // A stadium: the segment with round caps, which keeps strokes joined where they meet.
    const Vec2 direction = Normalised({to.x - from.x, to.y - from.y});
    if (direction.x == 0 && direction.y == 0) {
        return;
    }
    const float radius = width / 2.0f;
    // The first cap starts a quarter turn from the line's direction and sweeps half a turn behind
    // the start point. For a line going right it runs from below, through the left, to above.
    const float start = std::atan2(direction.y, direction.x) + std::numbers::pi_v<float> / 2.0f;
    // A cap is two quarters, so it gets twice the pieces of one.
    const int segments = ArcSegments(radius) * 2;
    std::vector<Vec2> outline;
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            start + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        outline.push_back({from.x + radius * std::cos(angle), from.y + radius * std::sin(angle)});
    }
    // The second cap goes on from the angle where the first ended, which keeps a single winding.
    // The straight sides are simply the edges between the caps.
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            start + std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / static_cast<float>(segments));
        outline.push_back({to.x + radius * std::cos(angle), to.y + radius * std::sin(angle)});
    }
    FillConvex(outline, color);
}

// Opens a face once per size and weight. The pointer stays owned by m_fonts, so callers must not
// close it. A font that cannot be opened throws and leaves no entry behind.
TTF_Font* SdlCanvas::Font(int pixelSize, Weight weight) {
    const auto key = std::make_pair(pixelSize, weight);
    if (auto it = m_fonts.find(key); it != m_fonts.end()) {
        return it->second.get();
    }
    const bool boldFile = weight == Weight::Bold && !m_files.bold.empty();
    const std::filesystem::path& file = boldFile ? m_files.bold : m_files.regular;
    // The text library reads glyphs from these bytes for as long as the font is open and makes no
    // copy. FaceBytes keeps them in a static map it never removes from, so they outlive the font.
    // The 1 below has the library close the stream wrapper, not free the bytes.
    const std::vector<char>& bytes = FaceBytes(file);
    FontHandle font(bytes.empty() ? nullptr
                                  : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                                   1, pixelSize));
    if (!font) {
        throw std::runtime_error("cannot open font file \"" + file.string() + "\": " + TTF_GetError());
    }
    // The emboldening belongs to the opened font, and the weight is part of the key, so the
    // regular font of the same size is unaffected.
    if (weight == Weight::Bold && !boldFile) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    m_fonts.emplace(key, std::move(font));
    return raw;
}

const std::vector<char>& SdlCanvas::FaceBytes(const std::filesystem::path& file) {
    // Shared by every canvas of the program: a window's canvas is made anew when it is resized.
    static std::map<std::filesystem::path, std::vector<char>> faces;
    if (auto it = faces.find(file); it != faces.end()) {
        return it->second;
    }
    std::vector<char> bytes;
    std::error_code error;
    // The error code form reports a missing file without throwing, so it ends in the same failure
    // path as an unreadable one.
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in{file, std::ios::binary};
    if (!error && in && size > 0) {
        bytes.resize(static_cast<size_t>(size));
        // A short read counts as failure, so a partly filled buffer is never cached as a font.
        if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            bytes.clear();
        }
    }
    if (bytes.empty()) {
        // Not kept: the caller reports the file, and a later size tries it again.
        static const std::vector<char> none;
        // Font puts TTF_GetError into its exception, and with no bytes it never calls the library,
        // so the reason is left here for it.
        TTF_SetError("the file cannot be read");
        return none;
    }
    return faces.emplace(file, std::move(bytes)).first->second;
}

// Blends the stored glyph coverage in the tint's colour. It writes ARGB pixels without a check,
// which holds because LayOut stores coverage only when the direct surface has that layout.
void SdlCanvas::DrawCoverage(const CachedText& text, int left, int top, const SDL_Color& tint) {
    int x0 = left;
    int y0 = top;
    int x1 = left + text.width;
    int y1 = top + text.height;
    if (!ClipDirect(x0, y0, x1, y1)) {
        return;
    }
    SDL_RenderFlush(m_renderer);
    auto* base = static_cast<Uint8*>(m_direct->pixels);
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + static_cast<ptrdiff_t>(y) * m_direct->pitch);
        // Shifted by left so that it can be indexed with the surface's x. With left 100 and width
        // 40, cover[105] in the third row is coverage[85].
        const Uint8* cover = text.coverage.data() + static_cast<ptrdiff_t>(y - top) * text.width - left;
        // Only the row's inked stretch: most of a text's box is empty.
        const auto [inkFrom, inkTo] = text.rowInk[static_cast<size_t>(y - top)];
        const int from = std::max(x0, left + inkFrom);
        const int to = std::min(x1, left + inkTo);
        for (int x = from; x < to; ++x) {
            // Scales the glyph's coverage by the tint's own alpha: 128 of 255 at tint alpha 128
            // gives 64.
            const Uint32 alpha = static_cast<Uint32>(cover[x]) * tint.a / 255;
            if (alpha > 0) {
                BlendArgb(row[x], tint.r, tint.g, tint.b, alpha);
            }
        }
    }
}

// Runs the same layout as DrawText and caches its picture, so asking for the fit before drawing
// with the same box and style does not do the work twice. Empty text, or text that cannot be
// rendered, gives a default TextFit.
TextFit SdlCanvas::FitText(const Rect& rect, std::string_view text, const TextStyle& style) {
    const CachedText* laidOut = text.empty() ? nullptr : LayOut(rect, text, style);
    return laidOut != nullptr ? laidOut->fit : TextFit{};
}

// Measures the text on one line at its requested size, with no shrinking or wrapping. The size is
// rounded and held to at least 4 as in LayOut, so the two agree.
int SdlCanvas::NaturalTextWidth(std::string_view text, const TextStyle& style) {
    const int size = std::max(4, static_cast<int>(std::lround(style.pixelSize)));
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(Font(size, style.weight), std::string(text).c_str(), &width, &height);
    return width;
}

// Finds or makes the picture of a text for a box size and style. The result belongs to m_texts and
// may be erased by EndFrame, so it must not be kept across frames. Null means that nothing could
// be rendered; that is not cached, and the next call tries again.
const SdlCanvas::CachedText* SdlCanvas::LayOut(const Rect& rect, std::string_view text,
                                               const TextStyle& style) {
    const int requested = std::max(4, static_cast<int>(std::lround(style.pixelSize)));
    const int boxWidth = std::max(1, static_cast<int>(std::lround(rect.w)));
    const int boxHeight = std::max(1, static_cast<int>(std::lround(rect.h)));
    // The key in a buffer kept between calls: a frame looks up a hundred texts.
    std::string& key = m_keyBuffer;
    key.clear();
    char numbers[48];
    // An 18 pixel bold caption "Go", centred in 200 x 40, has the key "18b200x40:c1Go". Colour,
    // position and fromTop are left out because they do not alter the picture. A style field that
    // does must be added here, or texts would share a wrong picture.
    const int written = std::snprintf(numbers, sizeof numbers, "%d%c%dx%d:%c%c", requested,
                                      style.weight == Weight::Bold ? 'b' : 'r', boxWidth, boxHeight,
                                      style.align == HorizontalAlign::Left    ? 'l'
                                      : style.align == HorizontalAlign::Right ? 'r'
                                                                              : 'c',
                                      style.singleLine ? '1' : '*');
    key.append(numbers, static_cast<size_t>(std::max(0, written)));
    key.append(text);
    if (auto it = m_texts.find(key); it != m_texts.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }

    const std::string copy(text);
    // Rendered in white so that one picture serves any colour: the tint is applied when it is
    // drawn.
    const SDL_Color white{255, 255, 255, 255};
    int size = requested;
    TTF_Font* font = Font(size, style.weight);
    // Most texts fit at their own size: drawn at once, measured by the picture made.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, copy.c_str(), white);
    int width = surface != nullptr ? surface->w : 0;
    // A line break in a text that may wrap is kept even where the text would fit on one line.
    const bool breaks = !style.singleLine && copy.find('\n') != std::string::npos;
    if (surface != nullptr && (width > boxWidth || breaks)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
        // A caption shrinks to stay on one line; other text keeps its size and wraps (below).
        if (style.singleLine) {
            // First guess by proportion: a 24 pixel caption 300 wide in a box of 200 becomes 16.
            // The loop below corrects it by measuring, and stops at 4 whether or not the line fits
            // by then.
            const float ratio = static_cast<float>(boxWidth) / static_cast<float>(width);
            size = std::max(4, static_cast<int>(static_cast<float>(requested) * ratio));
            font = Font(size, style.weight);
            int height = 0;
            TTF_SizeUTF8(font, copy.c_str(), &width, &height);
            // Glyph sizes do not scale exactly: a line that must stay one goes down a size at a time.
            while (width > boxWidth && size > 4) {
                font = Font(--size, style.weight);
                TTF_SizeUTF8(font, copy.c_str(), &width, &height);
            }
        }
    }
    bool wrapped = false;
    if (surface != nullptr) {
        // It fitted at the requested size.
    } else if ((width > boxWidth || breaks) && !style.singleLine) {
        // Still too long: break it over lines, smaller still if the lines overflow the box.
        wrapped = true;
        // Shrinks by an eighth at a time until the lines fit the height: 20, 17, 14, 12, 10, 8. At
        // 8 or below the picture is kept even if it is too tall. The alignment is set in each
        // round because it is stored in the font, and each size is another font.
        for (;;) {
            TTF_SetFontWrappedAlign(font, style.align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                          : style.align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                                  : TTF_WRAPPED_ALIGN_CENTER);
            surface =
                TTF_RenderUTF8_Blended_Wrapped(font, copy.c_str(), white, static_cast<Uint32>(boxWidth));
            if (surface == nullptr || surface->h <= boxHeight || size <= 8) {
                break;
            }
            SDL_FreeSurface(surface);
            size = std::max(8, size * 7 / 8);
            font = Font(size, style.weight);
        }
    } else if (size != requested) {
        surface = TTF_RenderUTF8_Blended(font, copy.c_str(), white);
    }
    if (surface == nullptr) {
        return nullptr;
    }
    CachedText entry;
    entry.width = surface->w;
    entry.height = surface->h;
    // How far below the picture's top the middle of the capitals lies, from the baseline up. With
    // ascent 15 and size 16 it is 15 - 5.83 = 9.17. DrawText puts this point on the box's middle.
    entry.capMiddle = static_cast<float>(TTF_FontAscent(font)) - CAP_HEIGHT * static_cast<float>(size) / 2.0f;
    entry.wrapped = wrapped;
    const int lineSkip = std::max(1, TTF_FontLineSkip(font));
    // The line count is the height over the line spacing, rounded: 58 high with a spacing of 19
    // gives 3.
    entry.fit = {static_cast<float>(size), wrapped ? std::max(1, (surface->h + lineSkip / 2) / lineSkip) : 1};
    entry.lastUsed = m_frame;
    if (m_directIsArgb) {
        // Drawn straight into the frame: only the glyphs' coverage is kept.
        // The text library's blended text is ARGB already: converted only when it is not.
        const bool isArgb = surface->format->format == SDL_PIXELFORMAT_ARGB8888;
        SDL_Surface* argb = isArgb ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb != nullptr) {
            entry.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
            entry.rowInk.resize(static_cast<size_t>(argb->h));
            for (int y = 0; y < argb->h; ++y) {
                const auto* row =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                // Starting at the full width and 0 lets the scan narrow the range to the ink. Ink
                // in columns 3 to 7 gives 3 and 8, the end being exclusive; a blank row gives the
                // width twice, an empty range.
                int first = argb->w;
                int last = 0;
                for (int x = 0; x < argb->w; ++x) {
                    const auto alpha = static_cast<Uint8>(row[x] >> 24);
                    entry.coverage[static_cast<size_t>(y * argb->w + x)] = alpha;
                    if (alpha != 0) {
                        first = std::min(first, x);
                        last = x + 1;
                    }
                }
                entry.rowInk[static_cast<size_t>(y)] = {first, std::max(first, last)};
            }
            // Without a conversion argb is the same surface as the original, which is freed
            // further down; freeing it here too would be a double free.
            if (!isArgb) {
                SDL_FreeSurface(argb);
            }
        }
    }
    // The renderer's way of drawing: used without a direct ARGB surface, or when the conversion
    // failed.
    if (entry.coverage.empty()) {
        entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface));
    }
    SDL_FreeSurface(surface);
    if (!entry.texture && entry.coverage.empty()) {
        return nullptr;
    }
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    }
    return &m_texts.emplace(key, std::move(entry)).first->second;
}

void SdlCanvas::DrawText(const Rect& rect, std::string_view text, const TextStyle& style) {
    // Sizes under one pixel are dropped here, because LayOut would raise them to 4 and draw them
    // visibly.
    if (text.empty() || style.color.a <= 0 || style.pixelSize < 1) {
        return;
    }
    const CachedText* laidOut = LayOut(rect, text, style);
    if (laidOut == nullptr) {
        return;
    }
    float left = rect.x;
    if (style.align == HorizontalAlign::Center) {
        left = rect.x + (rect.w - static_cast<float>(laidOut->width)) / 2.0f;
    } else if (style.align == HorizontalAlign::Right) {
        left = rect.Right() - static_cast<float>(laidOut->width);
    }
    const float middle = rect.y + rect.h / 2.0f;
    // A single line is centred by its capitals, a wrapped block by its whole height. In a box from
    // y 100 to 140 a capMiddle of 9.17 puts the top at 110.83, rounded to 111.
    const float top = style.fromTop      ? rect.y
                      : laidOut->wrapped ? middle - static_cast<float>(laidOut->height) / 2.0f
                                         : middle - laidOut->capMiddle;
    // Whole pixels keep the glyphs as sharp as they were rasterised.
    const SDL_Rect target{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                          laidOut->width, laidOut->height};
    const SDL_Color tint = ToSdl(style.color);
    if (!laidOut->coverage.empty()) {
        DrawCoverage(*laidOut, target.x, target.y, tint);
        return;
    }
    // Colour and alpha stay set on the shared texture, so they are set again for each draw;
    // otherwise the last user's tint would show.
    SDL_SetTextureColorMod(laidOut->texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(laidOut->texture.get(), tint.a);
    SDL_RenderCopy(m_renderer, laidOut->texture.get(), nullptr, &target);
}

// Draws 4 bytes per pixel in the order red, green, blue, alpha, with rows packed without padding,
// scaled to the rect. A buffer that is too short draws nothing: 64 x 64 needs 16384 bytes. The
// texture is made for this one call and not cached.
void SdlCanvas::DrawImage(const Rect& rect, int width, int height, const std::vector<unsigned char>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    TextureHandle texture(
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) {
        return;
    }
    SDL_UpdateTexture(texture.get(), nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_FRect target{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderCopyF(m_renderer, texture.get(), nullptr, &target);
}

// Advances the clock that LayOut stamps entries with, so it belongs once at the end of each frame.
// The sweep runs every 60th frame, so an unused text goes at an age of 241 to 300 frames.
void SdlCanvas::EndFrame() {
    ++m_frame;
    if (m_frame % 60 != 0) {
        return;
    }
    std::erase_if(m_texts,
                  [this](const auto& entry) { return m_frame - entry.second.lastUsed > TEXT_KEEP_FRAMES; });
}

} // namespace render
