// The game's named pictures (cell, key caps, lock, tick, coin, ...), drawn in code at any size.
#pragma once

#include "render/canvas.h"

#include <string_view>

namespace render {

enum class Look { Normal, Pressed };

// Draws the picture `sprite` tinted `color` over `rect`; an empty or unknown name is a plain
// (optionally rounded) rect. `radius` is in pixels.
void DrawPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color, float radius,
                 Look look = Look::Normal);

} // namespace render
