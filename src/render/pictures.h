// The game's named pictures (cell, key caps, lock, tick, coin, ...), drawn in code at any size.
#pragma once

#include "render/canvas.h"

#include <string_view>
#include <vector>

namespace render {

enum class Look { Normal, Pressed };

// Draws the picture `sprite` tinted `color` over `rect`; an empty or unknown name is a plain
// (optionally rounded) rect. `radius` is in pixels.
void DrawPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color, float radius,
                 Look look = Look::Normal);

// Draws a square grid of `side` × `side` plain cells over `rect`, row by row from the top left,
// each as the picture "cell" in its colour; only the cells given are drawn.
void DrawCellGrid(Canvas& canvas, const Rect& rect, int side, const std::vector<Color>& cells);

} // namespace render
