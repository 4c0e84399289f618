// The named pictures in code: grid cell, hint corner, key caps, clear button, coin, tick, lock,
// bars, panels and buttons, built from the canvas's shapes so they stay sharp at any size.
#include "render/pictures.h"

#include "render/ad_pictures.h"
#include "render/library_pictures.h"
#include "screens/theme.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

// Turns a sprite name, a rect and a colour into canvas shapes, and draws whole crossword grids in
// one go. DrawPicture drops empty or invisible requests, offers the name to DrawLibraryPicture,
// then tries its own names, then DrawAdPicture, and ends with a plain rounded rect. Keys and
// buttons share EdgeDepth and Shadow, so a cap and the edge below it always fill the same
// footprint, pressed or not. DrawCellGrid repeats the geometry of Cell in a cheaper form, so the
// two have to change together.
Color Darker(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

Color TowardsWhite(const Color& color, float amount) {
    return {color.r + (1 - color.r) * amount, color.g + (1 - color.g) * amount,
            color.b + (1 - color.b) * amount, color.a};
}

// Scales the alpha the colour already has, so a translucent colour gets fainter still.
Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}

float Snap(float value) {
    return std::round(value);
}

// The depth of a cap's lower edge (keys and buttons), in pixels.
float EdgeDepth(const Rect& rect) {
    // A height of 44 gives 1.98, rounded to 2; a height of 10 would round to 0, and the minimum of
    // 1 keeps the edge visible.
    return std::max(1.0f, Snap(rect.h * 0.045f));
}

// A square whose corner radius is half its side comes out as a circle.
void Circle(Canvas& canvas, Vec2 centre, float radius, const Color& color) {
    canvas.FillRoundedRect({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, radius, color);
}

Rect Square(const Rect& rect) {
    const float side = std::min(rect.w, rect.h);
    return {rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
}

void Cell(Canvas& canvas, const Rect& rect, const Color& color) {
    // Neighbouring cells share the line between them: each draws half of it.
    const Rect snapped{Snap(rect.x), Snap(rect.y), Snap(rect.Right()) - Snap(rect.x),
                       Snap(rect.Bottom()) - Snap(rect.y)};
    // About one pixel of line for every 44 of cell, and never less than one: a 44 pixel cell gets
    // 1, a 100 pixel cell gets 2.
    const float line = std::max(1.0f, Snap(std::min(snapped.w, snapped.h) / 44.0f));
    // The line as four strips around the fill: every pixel is painted once.
    const Color& ink = screens::theme::GRID_LINE;
    canvas.FillRect({snapped.x, snapped.y, snapped.w, line}, ink);
    canvas.FillRect({snapped.x, snapped.Bottom() - line, snapped.w, line}, ink);
    canvas.FillRect({snapped.x, snapped.y + line, line, snapped.h - 2 * line}, ink);
    canvas.FillRect({snapped.Right() - line, snapped.y + line, line, snapped.h - 2 * line}, ink);
    // The fill stops at the line, so a translucent colour blends with what lay under the cell and
    // not with the ink.
    canvas.FillRect(snapped.Inset(line), color);
}

// Fills the upper right half of the rect, with the right angle in the top right corner.
void CornerTriangle(Canvas& canvas, const Rect& rect, const Color& color) {
    canvas.FillTriangle({rect.x, rect.y}, {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, color);
}

// A wrong letter's stroke: from the lower left to the upper right, clear of the corners the
// number and the hint corner take.
void WrongStroke(Canvas& canvas, const Rect& rect, const Color& color) {
    const float side = std::min(rect.w, rect.h);
    // A 50 pixel cell gives an inset of 8 and a stroke 3.5 wide.
    const float inset = side * 0.16f;
    canvas.Line({rect.x + inset, rect.Bottom() - inset}, {rect.Right() - inset, rect.y + inset},
                std::max(2.0f, side * 0.07f), color);
}

// The cursor's frame: a ring just inside the cell's edge.
void CursorFrame(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect snapped{Snap(rect.x), Snap(rect.y), Snap(rect.Right()) - Snap(rect.x),
                       Snap(rect.Bottom()) - Snap(rect.y)};
    // The ring is 9% of the shorter side, so 4 pixels on a 44 pixel cell. The middle is left
    // unpainted, which keeps the cell and its letter visible.
    const float ring = std::max(2.0f, Snap(std::min(snapped.w, snapped.h) * 0.09f));
    canvas.FillRect({snapped.x, snapped.y, snapped.w, ring}, color);
    canvas.FillRect({snapped.x, snapped.Bottom() - ring, snapped.w, ring}, color);
    // The side strips leave out the corners already painted above, since a translucent colour
    // would show darker where strips overlap.
    canvas.FillRect({snapped.x, snapped.y + ring, ring, snapped.h - 2 * ring}, color);
    canvas.FillRect({snapped.Right() - ring, snapped.y + ring, ring, snapped.h - 2 * ring}, color);
}

// The edge under a cap: the cap's shape moved down by `depth`. Only its lower part shows past
// the cap drawn over it, so only that part is drawn.
void Shadow(Canvas& canvas, const Rect& rect, float radius, float depth, const Color& color) {
    // The strip's own top corners are rounded too, so it must reach one radius higher than the
    // part that shows. With height 44, radius 6 and depth 2 it is 14 tall: it starts at 30 and its
    // sides run straight from 36, just where the cap's lower corners begin to curve. The other
    // limit is the height of the whole cap.
    const float shown = std::min(rect.h - depth, 2 * radius + depth);
    canvas.FillRoundedRect({rect.x, rect.Bottom() - shown, rect.w, shown}, radius, color);
}

// The cap has the same size in both states and only moves down by the depth when pressed. The
// colour is used as given, so callers darken it themselves for a pressed look.
void Key(Canvas& canvas, const Rect& rect, float radius, const Color& color, bool pressed) {
    const float depth = EdgeDepth(rect);
    if (pressed) {
        // Pushed down onto its shadow: the whole footprint, no edge below.
        canvas.FillRoundedRect({rect.x, rect.y + depth, rect.w, rect.h - depth}, radius, color);
        return;
    }
    // The panel seen through a fifth of black, painted opaque: the same colour, far cheaper to
    // draw than a blend.
    Shadow(canvas, rect, radius, depth, Darker(screens::theme::KEYBOARD_PANEL, 0.78f));
    canvas.FillRoundedRect({rect.x, rect.y, rect.w, rect.h - depth}, radius, color);
}

// Unlike Key, this darkens the pressed colour itself, so it must be handed the plain one. Its edge
// is a shade of the button's own colour, not of the keyboard panel.
void RaisedButton(Canvas& canvas, const Rect& rect, float radius, const Color& color, bool pressed) {
    const float depth = EdgeDepth(rect);
    if (pressed) {
        canvas.FillRoundedRect({rect.x, rect.y + depth, rect.w, rect.h - depth}, radius,
                               Darker(color, 0.86f));
        return;
    }
    Shadow(canvas, rect, radius, depth, Darker(color, 0.72f));
    canvas.FillRoundedRect({rect.x, rect.y, rect.w, rect.h - depth}, radius, color);
}

void ClearButton(Canvas& canvas, const Rect& rect, float radius, const Color& color, bool active,
                 bool pressed) {
    // An inactive button is faded towards white instead of made translucent, so the edge drawn
    // beneath it does not show through.
    const Color face = active ? color : TowardsWhite(color, 0.45f);
    Key(canvas, rect, radius, pressed ? Darker(face, 0.85f) : face, pressed);
    const float depth = EdgeDepth(rect);
    const float glyphHeight = std::min(rect.h * 0.36f, rect.w * 0.3f);
    const float glyphWidth = glyphHeight * 1.45f;
    // The sign is centred on the cap, not on the rect, and travels with it: at height 44 the depth
    // is 2, so the centre is at 21, or 23 when pressed.
    const Vec2 centre{rect.x + rect.w / 2, rect.y + (rect.h - depth) / 2 + (pressed ? depth : 0)};
    const float left = centre.x - glyphWidth / 2;
    const float right = centre.x + glyphWidth / 2;
    const float top = centre.y - glyphHeight / 2;
    const float bottom = centre.y + glyphHeight / 2;
    const float shoulder = left + glyphWidth * 0.32f;
    const Color ink = active ? screens::theme::KEY_TEXT : WithAlpha(screens::theme::KEY_TEXT, 0.3f);
    // The backspace sign: a tag pointing left with a cross cut out of it.
    canvas.FillConvex({{left, centre.y}, {shoulder, top}, {right, top}, {right, bottom}, {shoulder, bottom}},
                      ink);
    // The cross belongs to the tag's square part, right of the shoulder, so it is placed from
    // there and not from the middle of the whole sign.
    const Vec2 crossCentre{shoulder + (right - shoulder) * 0.45f, centre.y};
    const float arm = glyphHeight * 0.2f;
    const float stroke = std::max(1.5f, glyphHeight * 0.11f);
    // Nothing is really cut: the cross is painted over the tag in the face's colour. The inactive
    // tag is only faintly inked, so its cross is made paler than the face to stand out.
    const Color cut = active ? face : TowardsWhite(face, 0.3f);
    canvas.Line({crossCentre.x - arm, crossCentre.y - arm}, {crossCentre.x + arm, crossCentre.y + arm},
                stroke, cut);
    canvas.Line({crossCentre.x - arm, crossCentre.y + arm}, {crossCentre.x + arm, crossCentre.y - arm},
                stroke, cut);
}

void Coin(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect square = Square(rect);
    const Vec2 centre = square.Centre();
    const float radius = square.w / 2;
    Circle(canvas, centre, radius, Darker(color, 0.78f));
    // Raising the face slightly makes the rim heavier below: with a radius of 50 the rim is 3 at
    // the top and 7 at the foot.
    Circle(canvas, {centre.x, centre.y - radius * 0.04f}, radius * 0.9f, color);
    Circle(canvas, centre, radius * 0.64f, TowardsWhite(color, 0.35f));
    // Covers the middle of the paler disc, leaving a ring a tenth of the radius wide.
    Circle(canvas, centre, radius * 0.54f, color);
    // A small shine, top left.
    Circle(canvas, {centre.x - radius * 0.42f, centre.y - radius * 0.42f}, radius * 0.12f,
           TowardsWhite(color, 0.7f));
}

void Tick(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect square = Square(rect);
    const float side = square.w;
    Circle(canvas, square.Centre(), side / 2, color);
    const float stroke = std::max(2.0f, side * 0.12f);
    const Vec2 start{square.x + side * 0.28f, square.y + side * 0.53f};
    const Vec2 corner{square.x + side * 0.44f, square.y + side * 0.68f};
    const Vec2 end{square.x + side * 0.73f, square.y + side * 0.35f};
    // Both strokes share the corner point, so they join. They are white whatever the tint, which
    // only colours the disc.
    canvas.Line(start, corner, stroke, Color::White());
    canvas.Line(corner, end, stroke, Color::White());
}

void Lock(Canvas& canvas, const Rect& rect, const Color& color) {
    const Rect square = Square(rect);
    const float side = square.w;
    const float stroke = std::max(2.0f, side * 0.1f);
    // The shackle: a half ring on two legs, drawn as short strokes.
    const Vec2 centre{square.x + side * 0.5f, square.y + side * 0.36f};
    const float ringRadius = side * 0.2f;
    const float bodyTop = square.y + side * 0.46f;
    // The legs run from the ends of the half ring down to the body's top; without them the ring
    // would float a tenth of the side above the body.
    canvas.Line({centre.x - ringRadius, centre.y}, {centre.x - ringRadius, bodyTop}, stroke, color);
    canvas.Line({centre.x + ringRadius, centre.y}, {centre.x + ringRadius, bodyTop}, stroke, color);
    constexpr int STEPS = 10;
    for (int i = 0; i < STEPS; ++i) {
        // Angles run from pi to 2 pi, the upper half since y points down. Ten strokes of 18
        // degrees lead from the top of the left leg to the top of the right one.
        const float a0 = std::numbers::pi_v<float> * (1.0f + static_cast<float>(i) / STEPS);
        const float a1 = std::numbers::pi_v<float> * (1.0f + static_cast<float>(i + 1) / STEPS);
        canvas.Line({centre.x + ringRadius * std::cos(a0), centre.y + ringRadius * std::sin(a0)},
                    {centre.x + ringRadius * std::cos(a1), centre.y + ringRadius * std::sin(a1)}, stroke,
                    color);
    }
    const Rect body{square.x + side * 0.17f, bodyTop, side * 0.66f, side * 0.48f};
    canvas.FillRoundedRect(body, side * 0.08f, color);
    const Color hole = TowardsWhite(color, 0.8f);
    const Vec2 keyhole{body.x + body.w / 2, body.y + body.h * 0.42f};
    Circle(canvas, keyhole, side * 0.065f, hole);
    // The slot starts at the middle of the round hole and widens downwards, so the two shapes
    // merge into one keyhole.
    canvas.FillTriangle({keyhole.x, keyhole.y}, {keyhole.x - side * 0.05f, body.y + body.h * 0.78f},
                        {keyhole.x + side * 0.05f, body.y + body.h * 0.78f}, hole);
}

void Panel(Canvas& canvas, const Rect& rect, float radius, const Color& color) {
    // Only rounded, opaque panels get the shadow; through a translucent one it would show as a
    // dark patch.
    if (radius > 0 && color.a >= 1) {
        // A soft shadow under floating panels.
        const float spread = std::max(2.0f, std::min(rect.w, rect.h) * 0.012f);
        // Three faint layers overlap, so the shadow is darkest near the panel and fades outwards.
        // All are shifted down by one and a half spreads: with a spread of 4 the widest reaches 18
        // below the panel but only 6 above it.
        for (int layer = 3; layer >= 1; --layer) {
            const float grow = spread * static_cast<float>(layer);
            canvas.FillRoundedRect(
                {rect.x - grow, rect.y - grow + spread * 1.5f, rect.w + 2 * grow, rect.h + 2 * grow},
                radius + grow, {0.0f, 0.0f, 0.0f, 0.06f});
        }
    }
    canvas.FillRoundedRect(rect, radius, color);
}

void Bar(Canvas& canvas, const Rect& rect, float radius, const Color& color) {
    if (radius <= 0) {
        // A flat bar casts a thin shadow on what lies below it.
        const float shadow = std::max(2.0f, Snap(rect.h * 0.05f));
        // This falls outside the bar's rect, so whatever lies below the bar has to be drawn before
        // it or the shadow is covered.
        canvas.FillRect({rect.x, rect.Bottom(), rect.w, shadow}, {0.0f, 0.0f, 0.0f, 0.10f});
        // A second pass over the upper half makes the shadow strongest next to the bar.
        canvas.FillRect({rect.x, rect.Bottom(), rect.w, shadow / 2}, {0.0f, 0.0f, 0.0f, 0.08f});
    }
    canvas.FillRoundedRect(rect, radius, color);
}

} // namespace

void DrawPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color, float radius,
                 Look look) {
    // Besides saving work, this keeps zero and negative sizes away from the helpers, which derive
    // radii and strokes from them.
    if (rect.w <= 0 || rect.h <= 0 || color.a <= 0) {
        return;
    }
    const bool pressed = look == Look::Pressed;
    // The library is asked first, so its names win over those below. It has no pressed shapes, and
    // a darker tint stands in for them.
    if (DrawLibraryPicture(canvas, sprite, rect, pressed ? Darker(color, 0.9f) : color, radius)) {
        return;
    }
    if (sprite == "cell") {
        Cell(canvas, rect, color);
    } else if (sprite == "corner-triangle") {
        CornerTriangle(canvas, rect, color);
    } else if (sprite == "wrong-stroke") {
        WrongStroke(canvas, rect, color);
    } else if (sprite == "cursor-frame") {
        CursorFrame(canvas, rect, color);
    } else if (sprite == "key") {
        // Key does not darken by itself, so the pressed tint is made here; the clear button and
        // the raised button do their own.
        Key(canvas, rect, radius, pressed ? Darker(color, 0.85f) : color, pressed);
    } else if (sprite == "key-pressed") {
        // Here the name alone asks for the pushed down shape, and the colour stays as the caller
        // chose it.
        Key(canvas, rect, radius, color, true);
    } else if (sprite == "clear-active" || sprite == "clear-inactive") {
        ClearButton(canvas, rect, radius, color, sprite == "clear-active", pressed);
    } else if (sprite == "button") {
        RaisedButton(canvas, rect, radius, color, pressed);
    } else if (sprite == "coin") {
        Coin(canvas, rect, color);
    } else if (sprite == "tick") {
        Tick(canvas, rect, color);
    } else if (sprite == "lock") {
        Lock(canvas, rect, color);
    } else if (sprite == "panel") {
        Panel(canvas, rect, radius, color);
    } else if (sprite == "bar") {
        Bar(canvas, rect, radius, color);
    } else if (!DrawAdPicture(canvas, sprite, rect, color)) {
        // Reached when no name matched, since DrawAdPicture has already drawn the picture if it
        // knew it. An unknown sprite thus still shows as a plain shape in its colour.
        canvas.FillRoundedRect(rect, radius, pressed ? Darker(color, 0.85f) : color);
    }
}

// Cells are given row by row from the top left, side of them to a row. Surplus colours are
// ignored, and with too few only the cells that have a colour are drawn.
void DrawCellGrid(Canvas& canvas, const Rect& rect, int side, const std::vector<Color>& cells) {
    if (side <= 0) {
        return;
    }
    const float width = rect.w / static_cast<float>(side);
    const float height = rect.h / static_cast<float>(side);
    // Widened before multiplying, so a large side cannot overflow int.
    const size_t all = static_cast<size_t>(side) * static_cast<size_t>(side);
    const size_t count = std::min(cells.size(), all);
    const auto cellRect = [&](size_t k) {
        // With a side of 5, cell 7 lands in row 1, column 2.
        const float row = static_cast<float>(k / static_cast<size_t>(side));
        const float column = static_cast<float>(k % static_cast<size_t>(side));
        return Rect{rect.x + width * column, rect.y + height * row, width, height};
    };
    const bool opaque = std::all_of(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count),
                                    [](const Color& c) { return c.a >= 1; });
    // The shortcut below inks the whole area first. Missing cells would then show as solid ink,
    // and translucent ones would blend with it, so both cases go through Cell one at a time.
    if (count < all || !opaque) {
        for (size_t k = 0; k < count; ++k) {
            Cell(canvas, cellRect(k), cells[k]);
        }
        return;
    }
    // A whole grid: the lines under every cell at once, then each cell's fill inside its own
    // line, the same pixels as cell by cell with a fifth of the drawing calls.
    const Rect first = cellRect(0);
    const Rect last = cellRect(all - 1);
    // The edges come from the first and last cells, rounded just as the loop rounds them, so the
    // ink ends exactly where the outer cells do.
    canvas.FillRect({Snap(first.x), Snap(first.y), Snap(last.Right()) - Snap(first.x), Snap(last.Bottom()) - Snap(first.y)},
                    screens::theme::GRID_LINE);
    for (size_t k = 0; k < count; ++k) {
        const Rect cell = cellRect(k);
        const Rect snapped{Snap(cell.x), Snap(cell.y), Snap(cell.Right()) - Snap(cell.x), Snap(cell.Bottom()) - Snap(cell.y)};
        // The rounding and the line width must match Cell, or a grid would shift when it switches
        // between the two paths. For 15 by 15 cells this path takes 226 fills instead of 1125.
        const float line = std::max(1.0f, Snap(std::min(snapped.w, snapped.h) / 44.0f));
        canvas.FillRect(snapped.Inset(line), cells[k]);
    }
}

} // namespace render
