// The house ads' pictures in code: magazine covers with a little crossword on each, fanned into a
// stack, and a gold cover with a star for the deluxe collection.
#include "render/ad_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

// Composes two pictures for the house ads from plain canvas shapes, chosen by sprite name.
// DrawAdPicture hands the rect to Stack or Deluxe, which first cut it down to a centred square and
// then place every part as a fraction of that, so the picture keeps its proportions at any size.
// Parts are painted back to front, later shapes covering earlier ones, and nothing is remembered
// between calls. The covers and their grids take their shades from the caller's one tint through
// Mix. An unknown name draws nothing and returns false, which lets DrawPicture fall back to
// something else.
Color Mix(const Color& a, const Color& b, float amount) {
    // An amount of 0 gives a and 1 gives b; red 0.2 moved 0.45 towards white becomes 0.2 + 0.8 *
    // 0.45 = 0.56. Alpha is taken from a alone.
    return {a.r + (b.r - a.r) * amount, a.g + (b.g - a.g) * amount, a.b + (b.b - a.b) * amount, a.a};
}

// The largest square centred in the rect: 300 by 200 gives a side of 200 starting 50 in from the
// left.
Rect Square(const Rect& rect) {
    const float side = std::min(rect.w, rect.h);
    return {rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
}

// A 5 × 5 crossword with a few solid squares, as printed on a cover.
void MiniGrid(Canvas& canvas, const Rect& rect, const Color& ink) {
    constexpr int SIZE = 5;
    constexpr bool SOLID[SIZE][SIZE] = {{false, false, true, false, false},
                                        {false, true, false, false, true},
                                        {false, false, false, true, false},
                                        {true, false, false, false, false},
                                        {false, false, true, false, false}};
    // Ink goes down first; the grid lines are simply what the cells leave uncovered.
    canvas.FillRect(rect, ink);
    const float gap = std::max(1.0f, rect.w / 60.0f);
    // One gap is set aside before dividing, so the right edge gets a line too: at width 120 the
    // gap is 2, the pitch 23.6, and the last cell ends at 118. The pitch serves both directions,
    // so the rect must be square.
    const float pitch = (rect.w - gap) / SIZE;
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const Rect cell{rect.x + gap + pitch * static_cast<float>(column),
                            rect.y + gap + pitch * static_cast<float>(row), pitch - gap, pitch - gap};
            canvas.FillRect(cell, SOLID[row][column] ? ink : Color::White());
        }
    }
}

// One magazine: a coloured cover, a white title band and a crossword.
void Cover(Canvas& canvas, const Rect& rect, const Color& color) {
    const float radius = rect.w * 0.05f;
    // The shadow must come before the cover, which hides all but a rim at the right and the foot.
    canvas.FillRoundedRect({rect.x + rect.w * 0.03f, rect.y + rect.w * 0.04f, rect.w, rect.h}, radius,
                           {0, 0, 0, 0.18f});
    canvas.FillRoundedRect(rect, radius, color);
    const Rect band{rect.x + rect.w * 0.1f, rect.y + rect.h * 0.07f, rect.w * 0.8f, rect.h * 0.14f};
    canvas.FillRoundedRect(band, band.h * 0.3f, Color::White());
    canvas.DrawText(band, "TTS", {band.h * 0.8f, color, HorizontalAlign::Center, Weight::Bold});
    const float side = rect.w * 0.7f;
    MiniGrid(canvas, {rect.x + (rect.w - side) / 2, rect.y + rect.h * 0.3f, side, side}, Mix(color, Color::Black(), 0.6f));
}

void Stack(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect square = Square(rect);
    const float w = square.w * 0.58f;
    const float h = w * 1.3f;
    const Color tones[] = {Mix(color, Color::White(), 0.45f), Mix(color, {0.9f, 0.3f, 0.3f, 1}, 0.5f), color};
    // Array order is depth order: the pale cover lies at the back and the pure tint on top. The
    // last one ends at 0.04 + 0.32 + 0.58 = 0.94 of the square's width, leaving room for its
    // shadow.
    for (int i = 0; i < 3; ++i) {
        const float step = static_cast<float>(i);
        Cover(canvas, {square.x + square.w * 0.04f + step * square.w * 0.16f, square.y + square.h * 0.02f + step * square.h * 0.06f, w, h},
              tones[i]);
    }
}

void Star(Canvas& canvas, Vec2 centre, float outer, const Color& color) {
    const float inner = outer * 0.42f;
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // With y pointing down, -90 degrees is the top. Steps of 36 degrees alternate between tips
        // (even i) and notches (odd i).
        const float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    // The star is not convex: its middle, then one triangle per point.
    std::vector<Vec2> middle;
    for (int i = 1; i < 10; i += 2) {
        middle.push_back(points[static_cast<size_t>(i)]);
    }
    canvas.FillConvex(middle, color);
    for (int i = 0; i < 10; i += 2) {
        // The neighbours of tip i; adding 9 modulo 10 steps back one without going negative, so
        // tip 0 joins points 1 and 9.
        canvas.FillTriangle(points[static_cast<size_t>(i)], points[static_cast<size_t>((i + 1) % 10)],
                            points[static_cast<size_t>((i + 9) % 10)], color);
    }
}

void Deluxe(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect square = Square(rect);
    const float w = square.w * 0.74f;
    const Rect cover{square.x + (square.w - w) / 2, square.y + square.h * 0.02f, w, square.h * 0.94f};
    const float radius = w * 0.05f;
    canvas.FillRoundedRect({cover.x + w * 0.03f, cover.y + w * 0.04f, cover.w, cover.h}, radius, {0, 0, 0, 0.2f});
    canvas.FillRoundedRect(cover, radius, Mix(color, Color::Black(), 0.35f));
    // Laid inside the darker shape, this leaves a frame 3.5% of the cover's width.
    canvas.FillRoundedRect(cover.Inset(w * 0.035f), radius * 0.8f, color);
    const Rect band{cover.x + w * 0.1f, cover.y + cover.h * 0.06f, w * 0.8f, cover.h * 0.12f};
    canvas.FillRoundedRect(band, band.h * 0.3f, Mix(color, Color::Black(), 0.55f));
    canvas.DrawText(band, "DELUXE", {band.h * 0.62f, Color::White(), HorizontalAlign::Center, Weight::Bold});
    const float side = w * 0.56f;
    MiniGrid(canvas, {cover.x + (w - side) / 2, cover.y + cover.h * 0.24f, side, side}, Mix(color, Color::Black(), 0.6f));
    Star(canvas, {cover.x + w * 0.5f, cover.y + cover.h * 0.82f}, w * 0.12f, Color::White());
    // The smaller star over the white one leaves a white outline.
    Star(canvas, {cover.x + w * 0.5f, cover.y + cover.h * 0.82f}, w * 0.09f, Mix(color, {1, 0.4f, 0.1f, 1}, 0.5f));
}

} // namespace

bool DrawAdPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color) {
    if (sprite == "ad-stack") {
        Stack(canvas, rect, color);
    } else if (sprite == "ad-deluxe") {
        Deluxe(canvas, rect, color);
    } else {
        return false;
    }
    return true;
}

} // namespace render
