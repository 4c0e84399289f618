// The small drawing interface the scene is drawn through: rectangles, triangles, lines and text.
#pragma once

#include "platform/vec.h"

#include <string_view>
#include <vector>

namespace render {

using platform::Color;
using platform::Vec2;

// A rectangle in screen pixels, origin at the top left, y downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Centre() const { return {x + w / 2.0f, y + h / 2.0f}; }
    // Shrunk by `by` pixels on every side.
    Rect Inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

enum class HorizontalAlign { Left, Center, Right };
enum class Weight { Regular, Bold };

struct TextStyle {
    float pixelSize = 14;
    Color color = Color::Black();
    HorizontalAlign align = HorizontalAlign::Center;
    Weight weight = Weight::Regular;
    // A label that must stay on one line (a button's caption): shrunk as far as it takes, never
    // wrapped.
    bool singleLine = false;
    // The lines start at the box's top (else they stand in its middle).
    bool fromTop = false;
};

// How DrawText fits a text into its box: the pixel size it draws at (after shrinking) and the
// lines it takes.
struct TextFit {
    float pixelSize = 0;
    int lines = 1;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Drawing surface size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void Clear(const Color& color) = 0;
    // Drawing from now on stays inside `rect` (whole pixels); nullptr lifts the limit. Clear
    // ignores it.
    virtual void SetClip(const Rect* rect) = 0;
    // Edges snap to whole pixels, so neighbouring rects meet without seams.
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    // Anti-aliased; a radius of half the shorter side gives a circle or a pill.
    virtual void FillRoundedRect(const Rect& rect, float radius, const Color& color) = 0;
    virtual void FillTriangle(Vec2 a, Vec2 b, Vec2 c, const Color& color) = 0;
    // Any convex outline, anti-aliased.
    virtual void FillConvex(const std::vector<Vec2>& outline, const Color& color) = 0;
    virtual void Line(Vec2 from, Vec2 to, float width, const Color& color) = 0;
    // One line of text (wrapped when it cannot fit otherwise, unless the style keeps it on one
    // line), centred vertically in `rect`.
    virtual void DrawText(const Rect& rect, std::string_view text, const TextStyle& style) = 0;
    // What DrawText would make of `text` in `rect`, without drawing it.
    virtual TextFit FitText(const Rect& rect, std::string_view text, const TextStyle& style) = 0;
    // The width in pixels of one line of `text` at the style's own size (before any shrinking).
    virtual int NaturalTextWidth(std::string_view text, const TextStyle& style) = 0;
    // Straight RGBA pixels (row by row, 4 bytes a pixel) stretched over `rect`.
    virtual void DrawImage(const Rect& rect, int width, int height,
                           const std::vector<unsigned char>& rgba) = 0;
};

} // namespace render
