// The library's pictures in code: magazine, stack and deluxe covers, and the gift ribbon of an
// open deluxe reward.
#include "render/library_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

// Draws the library's covers and its gift box from canvas shapes, chosen by sprite name in
// DrawLibraryPicture. The three cover sprites all end in Cover, which lays the body, the caption
// band and the small crossword of Motif; the stack and deluxe variants add layers behind it or a
// frame and a star. Shade and Lighter derive the other tones from the caller's single colour,
// keeping its alpha. An unknown name draws nothing and returns false, and DrawPicture relies on
// that to go on to its own names.
Color Shade(const Color& color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

// An amount of 0 changes nothing and 1 gives white; a channel of 0.4 lightened by 0.85 becomes
// 0.91.
Color Lighter(const Color& color, float amount) {
    return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount, color.b + (1 - color.b) * amount,
            color.a};
}

// A small crossword motif in the cover's lower right: white cells with a few solid ones.
void Motif(Canvas& canvas, const Rect& cover, const Color& color) {
    constexpr int CELLS = 4;
    const float side = std::min(cover.w, cover.h) * 0.095f;
    const float gap = std::max(1.0f, side * 0.12f);
    // Measured back from the right edge: a cover 200 by 300 has cells of 19 and gaps of 2.28, so
    // the block starts at 102.88. It begins 48 down and ends near 131, above the caption band that
    // starts at 174.
    const float left = cover.Right() - CELLS * (side + gap) - cover.w * 0.06f;
    const float top = cover.y + cover.h * 0.16f;
    static constexpr bool SOLID[CELLS][CELLS] = {
        {false, false, false, true}, {false, true, false, false}, {false, false, false, true}, {true, false, false, false}};
    for (int row = 0; row < CELLS; ++row) {
        for (int column = 0; column < CELLS; ++column) {
            const Rect cell{left + static_cast<float>(column) * (side + gap), top + static_cast<float>(row) * (side + gap),
                            side, side};
            canvas.FillRect(cell, SOLID[row][column] ? Shade(color, 0.55f) : Lighter(color, 0.85f));
        }
    }
}

void Cover(Canvas& canvas, const Rect& rect, float radius, const Color& color) {
    canvas.FillRoundedRect(rect, radius, color);
    // A darker band at the foot, where the caption stands.
    const float band = rect.h * 0.42f;
    canvas.FillRoundedRect({rect.x, rect.Bottom() - band, rect.w, band}, radius, Shade(color, 0.82f));
    // Squares off the band's upper corners, which the rounded shape would leave showing the
    // cover's colour. The strip is never taller than the band itself.
    canvas.FillRect({rect.x, rect.Bottom() - band, rect.w, std::min(band, radius)}, Shade(color, 0.82f));
    Motif(canvas, rect, color);
}

void Star(Canvas& canvas, Vec2 centre, float radius, const Color& color) {
    constexpr int POINTS = 5;
    for (int i = 0; i < POINTS; ++i) {
        const float a = std::numbers::pi_v<float> * (-0.5f + 2.0f * static_cast<float>(i) / POINTS);
        const float left = a - std::numbers::pi_v<float> / POINTS;
        const float right = a + std::numbers::pi_v<float> / POINTS;
        const float inner = radius * 0.42f;
        // Each point is a kite from the centre through a notch, the tip and the next notch. The
        // whole star is not convex, but each kite is, as FillConvex requires.
        canvas.FillConvex({centre,
                           {centre.x + inner * std::cos(left), centre.y + inner * std::sin(left)},
                           {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)},
                           {centre.x + inner * std::cos(right), centre.y + inner * std::sin(right)}},
                          color);
    }
}

void Gift(Canvas& canvas, const Rect& rect, const Color& color) {
    const float side = std::min(rect.w, rect.h);
    // The box takes the lower three quarters of the square; the bow needs the quarter above, as
    // its loops rise 0.22 of the side over the knot.
    const Rect box{rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2 + side * 0.25f, side, side * 0.75f};
    canvas.FillRoundedRect(box, side * 0.08f, color);
    canvas.FillRect({box.x + box.w * 0.42f, box.y, box.w * 0.16f, box.h}, Lighter(color, 0.7f));
    canvas.FillRect({box.x, box.y + box.h * 0.3f, box.w, box.h * 0.16f}, Lighter(color, 0.7f));
    const Vec2 knot{box.x + box.w / 2, box.y};
    canvas.FillTriangle(knot, {knot.x - side * 0.35f, knot.y - side * 0.22f}, {knot.x - side * 0.3f, knot.y + side * 0.05f},
                        Shade(color, 0.85f));
    canvas.FillTriangle(knot, {knot.x + side * 0.35f, knot.y - side * 0.22f}, {knot.x + side * 0.3f, knot.y + side * 0.05f},
                        Shade(color, 0.85f));
}

} // namespace

bool DrawLibraryPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color, float radius) {
    if (sprite == "cover-magazine") {
        Cover(canvas, rect, radius, color);
    } else if (sprite == "cover-stack") {
        // Two covers fanned behind the front one.
        const float step = std::max(2.0f, rect.w * 0.035f);
        // The front cover gives up two steps in width and height so the fan stays inside the rect:
        // at width 200 the step is 7, the front is 186 wide, and the rearmost cover ends at 14 +
        // 186 = 200.
        const Rect front{rect.x, rect.y + 2 * step, rect.w - 2 * step, rect.h - 2 * step};
        // Furthest back first and darkest, so each nearer cover overlaps it.
        canvas.FillRoundedRect({front.x + 2 * step, front.y - 2 * step, front.w, front.h}, radius, Shade(color, 0.62f));
        canvas.FillRoundedRect({front.x + step, front.y - step, front.w, front.h}, radius, Shade(color, 0.78f));
        Cover(canvas, front, radius, color);
    } else if (sprite == "cover-deluxe") {
        const float border = std::max(2.0f, std::min(rect.w, rect.h) * 0.04f);
        canvas.FillRoundedRect(rect, radius, Shade(color, 0.7f));
        const Rect inner = rect.Inset(border);
        // Taking the border off the radius keeps the inner corners parallel to the outer ones; the
        // clamp covers a border wider than the radius.
        Cover(canvas, inner, std::max(0.0f, radius - border), color);
        Star(canvas, {inner.x + inner.w * 0.93f, inner.y + inner.h * 0.09f}, std::min(inner.w, inner.h) * 0.1f,
             Lighter(color, 0.85f));
    } else if (sprite == "gift") {
        Gift(canvas, rect, color);
    } else {
        return false;
    }
    return true;
}

} // namespace render
