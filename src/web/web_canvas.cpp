// Canvas 2D drawing for the browser build. Each call crosses into JavaScript once; the fill
// colour is only rebuilt when it changes, since that string is the costly part of a rect.
#include "web/web_canvas.h"

#include <emscripten.h>

#include <optional>
#include <string>

namespace {

// clang-format off
EM_JS(void, tts_canvas_fill_style, (float r, float g, float b, float a), {
    const key = r * 1e9 + g * 1e6 + b * 1e3 + a;
    const ctx = Module.ttsContext;
    if (ctx.ttsFillKey === key) return;
    ctx.ttsFillKey = key;
    ctx.fillStyle = 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
});

// Paints with the fill style and clip in force, so the caller sets the colour and lifts the clip
// first, as WebCanvas::Clear does.
EM_JS(void, tts_canvas_clear, (int width, int height), {
    Module.ttsContext.fillRect(0, 0, width, height);
});

EM_JS(void, tts_canvas_clip, (int on, float x, float y, float w, float h), {
    const ctx = Module.ttsContext;
    // The clip lives in a saved state; restoring it also restores the fill, so the cached fill
    // key is dropped with it.
    if (ctx.ttsClipped) {
        // An earlier clip is undone before a new one is set, so a new clip replaces the old one
        // instead of intersecting it, and at most one saved state is open here.
        ctx.restore();
        ctx.ttsClipped = false;
        ctx.ttsFillKey = undefined;
    }
    if (on) {
        // A canvas clip can only shrink until a restore, hence the save before it. The save leaves
        // the fill style as it is, so the cached key stays valid on this side.
        ctx.save();
        ctx.beginPath();
        // The edges are rounded as tts_canvas_rect rounds them, so a clip and a fill of the same
        // rect cover the same pixels.
        ctx.rect(Math.round(x), Math.round(y), Math.round(x + w) - Math.round(x), Math.round(y + h) - Math.round(y));
        ctx.clip();
        ctx.ttsClipped = true;
    }
});

EM_JS(int, tts_canvas_text_width, (const char* utf8, float pixelSize, int bold), {
    const ctx = Module.ttsContext;
    ctx.font = (bold ? 'bold ' : "") + Math.max(4, Math.round(pixelSize)) + 'px sans-serif';
    return Math.ceil(ctx.measureText(UTF8ToString(utf8)).width);
});

// With cells 10.5 wide, the first spans 0 to 11 and the next starts at 11; rounding the width by
// itself could leave a gap or an overlap.
EM_JS(void, tts_canvas_rect, (float x, float y, float w, float h), {
    // Whole-pixel edges, so neighbouring cells meet without seams.
    const left = Math.round(x), top = Math.round(y);
    Module.ttsContext.fillRect(left, top, Math.round(x + w) - left, Math.round(y + h) - top);
});

// The radius is held to half the shorter side: a 40 by 20 rect asked for radius 30 gets 10, which
// makes its short ends half circles. Edges are not rounded to whole pixels here.
EM_JS(void, tts_canvas_rounded_rect, (float x, float y, float w, float h, float radius), {
    const ctx = Module.ttsContext;
    const r = Math.max(0, Math.min(radius, w / 2, h / 2));
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
    ctx.fill();
});

// `points` is a byte address in the program's memory, so shifting it by 2 gives the index into the
// 4-byte floats (4096 becomes 1024). They lie as x, y pairs, and `count` is the number of points,
// not of floats.
EM_JS(void, tts_canvas_polygon, (const float* points, int count), {
    const ctx = Module.ttsContext;
    const at = points >> 2;
    ctx.beginPath();
    ctx.moveTo(HEAPF32[at], HEAPF32[at + 1]);
    for (let i = 1; i < count; i++) ctx.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
    ctx.closePath();
    ctx.fill();
});

// The stroke takes over the fill style, so UseColor sets the colour of lines too and one cached
// key is enough.
EM_JS(void, tts_canvas_line, (float x0, float y0, float x1, float y1, float width), {
    const ctx = Module.ttsContext;
    ctx.strokeStyle = ctx.fillStyle;
    ctx.lineWidth = width;
    ctx.beginPath();
    ctx.moveTo(x0, y0);
    ctx.lineTo(x1, y1);
    ctx.stroke();
});

// As on the desktop: a caption shrinks to one line; other text wraps at its size, smaller only when
// its lines overflow the box. Drawing and
// the page's measuring of what is drawn share it.
EM_JS(void, tts_canvas_install_fit, (), {
    Module.ttsFitText = (ctx, text, pixelSize, w, h, bold, singleLine) => {
        const font = (size) => (bold ? 'bold ' : "") + size + 'px sans-serif';
        let size = Math.max(4, Math.round(pixelSize));
        ctx.font = font(size);
        let width = ctx.measureText(text).width;
        // A caption shrinks to stay on one line; other text keeps its size and wraps (below).
        if (width > w && singleLine) {
            // First guess by proportion: 500 pixels wide at size 40 in a box of 400 gives size 32.
            // Text width does not scale exactly with size, so the result is measured again.
            size = Math.max(4, Math.round(size * w / width));
            ctx.font = font(size);
            width = ctx.measureText(text).width;
            // A size smaller at a time until it fits.
            while (width > w && size > 4) {
                ctx.font = font(--size);
                width = ctx.measureText(text).width;
            }
        }
        let lines = [text];
        // A line break in a text that may wrap starts a line of its own (a blank line stays).
        if ((width > w || text.includes('\n')) && !singleLine) {
            // The text is wrapped afresh at each size, since the line breaks move as the letters
            // shrink.
            for (;;) {
                lines = [];
                for (const paragraph of text.split('\n')) {
                    let line = "";
                    for (const word of paragraph.split(' ')) {
                        const tried = line ? line + ' ' + word : word;
                        // The test on `line` keeps a word wider than the box from leaving an empty
                        // line before it; such a word stands alone, unbroken, and runs past the
                        // edge.
                        if (line && ctx.measureText(tried).width > w) {
                            lines.push(line);
                            line = word;
                        } else {
                            line = tried;
                        }
                    }
                    lines.push(line);
                }
                // Five lines at size 30 need 180 pixels; in a box 150 high the next try is size
                // 26, then 22. At size 8 or below the lines are accepted even if they overflow.
                if (lines.length * size * 1.2 <= h || size <= 8) break;
                size = Math.max(8, Math.floor(size * 7 / 8));
                ctx.font = font(size);
            }
        }
        return {size, lines};
    };
});

// Packs two results into one int: size 26 on 3 lines returns 26003. FitText takes it apart again,
// which relies on whole sizes and fewer than 1000 lines.
EM_JS(int, tts_canvas_fit, (float w, float h, const char* utf8, float pixelSize, int bold, int singleLine), {
    const fit = Module.ttsFitText(Module.ttsContext, UTF8ToString(utf8), pixelSize, w, h, bold, singleLine);
    return fit.size * 1000 + fit.lines.length;
});

EM_JS(void, tts_canvas_text, (float x, float y, float w, float h, const char* utf8, float pixelSize, int align, int bold,
                              int singleLine, int fromTop), {
    const ctx = Module.ttsContext;
    const fitted = Module.ttsFitText(ctx, UTF8ToString(utf8), pixelSize, w, h, bold, singleLine);
    const size = fitted.size;
    const lines = fitted.lines;
    ctx.textAlign = align === 0 ? 'left' : align === 2 ? 'right' : 'center';
    ctx.textBaseline = 'alphabetic';
    const anchor = align === 0 ? x : align === 2 ? x + w : x + w / 2;
    const lineHeight = size * 1.2;
    // Capitals sit centred on the box's middle, as the desktop draws them.
    const capMiddle = size * 0.36;
    let baseline = fromTop ? y + size * 0.9 : y + h / 2 + capMiddle - (lines.length - 1) * lineHeight / 2;
    for (const line of lines) {
        // Two lines of size 20 in a box 100 high, centred, get baselines 45.2 and 69.2 below the
        // top: their midpoint is 7.2 under the middle, half a capital's height.
        ctx.fillText(line, anchor, baseline);
        baseline += lineHeight;
    }
});

// putImageData neither scales nor heeds the clip, so the pixels go to a scratch canvas first and
// drawImage places them. The scratch canvas is kept between calls; setting its size also empties
// it.
EM_JS(void, tts_canvas_image, (float x, float y, float w, float h, int width, int height, const unsigned char* rgba), {
    const pixels = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height);
    const scratch = Module.ttsScratch || (Module.ttsScratch = document.createElement('canvas'));
    scratch.width = width;
    scratch.height = height;
    scratch.getContext('2d').putImageData(pixels, 0, 0);
    Module.ttsContext.drawImage(scratch, x, y, w, h);
});
// clang-format on

void UseColor(const render::Color& color) {
    // Shapes, lines and text carry no colour of their own, so this runs before each of them is
    // drawn.
    tts_canvas_fill_style(color.r, color.g, color.b, color.a);
}

} // namespace

namespace web {

// Only defines the shared fitting function, which takes the context as an argument; text can be
// fitted or drawn once this has run.
WebCanvas::WebCanvas() { tts_canvas_install_fit(); }

void WebCanvas::Clear(const render::Color& color) {
    // A clear covers the whole canvas, whatever the clip.
    const std::optional<render::Rect> clip = m_clip;
    // The clip goes before the colour is set, because restoring the canvas state would bring back
    // an older fill. It was copied above since this call empties m_clip.
    SetClip(nullptr);
    UseColor(color);
    tts_canvas_clear(m_width, m_height);
    if (clip) {
        SetClip(&*clip);
    }
}

void WebCanvas::SetClip(const render::Rect* rect) {
    // Keeps a copy, so the caller's rect need not outlive the call and Clear can put the same clip
    // back.
    m_clip = rect != nullptr ? std::optional<render::Rect>(*rect) : std::nullopt;
    if (rect == nullptr) {
        tts_canvas_clip(0, 0, 0, 0, 0);
    } else {
        tts_canvas_clip(1, rect->x, rect->y, rect->w, rect->h);
    }
}

void WebCanvas::FillRect(const render::Rect& rect, const render::Color& color) {
    // The canvas would fill a negative width or height backwards from the corner, so such rects
    // are dropped along with invisible ones.
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) {
        return;
    }
    UseColor(color);
    tts_canvas_rect(rect.x, rect.y, rect.w, rect.h);
}

void WebCanvas::FillRoundedRect(const render::Rect& rect, float radius, const render::Color& color) {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) {
        return;
    }
    UseColor(color);
    // A corner this small would hardly show, so the plain rect is used, with its whole-pixel
    // edges.
    if (radius <= 0.5f) {
        tts_canvas_rect(rect.x, rect.y, rect.w, rect.h);
    } else {
        tts_canvas_rounded_rect(rect.x, rect.y, rect.w, rect.h, radius);
    }
}

void WebCanvas::FillTriangle(render::Vec2 a, render::Vec2 b, render::Vec2 c, const render::Color& color) {
    FillConvex({a, b, c}, color);
}

void WebCanvas::FillConvex(const std::vector<render::Vec2>& outline, const render::Color& color) {
    if (color.a <= 0 || outline.size() < 3) {
        return;
    }
    UseColor(color);
    // The buffer is a member so that its capacity is reused from one shape to the next.
    m_points.clear();
    for (const render::Vec2& point : outline) {
        m_points.push_back(point.x);
        m_points.push_back(point.y);
    }
    // Passes the number of points; m_points holds twice as many floats.
    tts_canvas_polygon(m_points.data(), static_cast<int>(outline.size()));
}

void WebCanvas::Line(render::Vec2 from, render::Vec2 to, float width, const render::Color& color) {
    if (color.a <= 0 || width <= 0) {
        return;
    }
    UseColor(color);
    tts_canvas_line(from.x, from.y, to.x, to.y, width);
}

void WebCanvas::DrawText(const render::Rect& rect, std::string_view text, const render::TextStyle& style) {
    if (text.empty() || style.color.a <= 0 || style.pixelSize < 1) {
        return;
    }
    UseColor(style.color);
    // A string_view need not end in a zero byte, which the JavaScript side needs to find the end
    // of the text.
    const std::string terminated(text);
    const int align = style.align == render::HorizontalAlign::Left    ? 0
                      : style.align == render::HorizontalAlign::Right ? 2
                                                                      : 1;
    tts_canvas_text(rect.x, rect.y, rect.w, rect.h, terminated.c_str(), style.pixelSize, align,
                    style.weight == render::Weight::Bold ? 1 : 0, style.singleLine ? 1 : 0, style.fromTop ? 1 : 0);
}

render::TextFit WebCanvas::FitText(const render::Rect& rect, std::string_view text, const render::TextStyle& style) {
    if (text.empty()) {
        return {};
    }
    const std::string terminated(text);
    const int packed = tts_canvas_fit(rect.w, rect.h, terminated.c_str(), style.pixelSize,
                                      style.weight == render::Weight::Bold ? 1 : 0, style.singleLine ? 1 : 0);
    // Undoes the packing of tts_canvas_fit: 26003 becomes size 26 and 3 lines.
    return {static_cast<float>(packed / 1000), packed % 1000};
}

// Measures the text on one line at the asked size, without the shrinking or wrapping that FitText
// applies.
int WebCanvas::NaturalTextWidth(std::string_view text, const render::TextStyle& style) {
    if (text.empty()) {
        return 0;
    }
    const std::string terminated(text);
    return tts_canvas_text_width(terminated.c_str(), style.pixelSize, style.weight == render::Weight::Bold ? 1 : 0);
}

void WebCanvas::DrawImage(const render::Rect& rect, int width, int height, const std::vector<unsigned char>& rgba) {
    // The JavaScript side reads width × height × 4 bytes straight from memory, so a shorter buffer
    // is refused here; a longer one has its tail ignored. The casts come before the multiplication
    // so that it is not done in int.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return;
    }
    tts_canvas_image(rect.x, rect.y, rect.w, rect.h, width, height, rgba.data());
}

} // namespace web
