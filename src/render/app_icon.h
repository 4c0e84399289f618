// The game's app icon (home screens, the browser's app manifest), drawn by the picture code.
#pragma once

#include "render/canvas.h"

namespace render {

// A square icon of `size` pixels: a small crossword in the game's colours.
void DrawAppIcon(Canvas& canvas, int size);

} // namespace render
