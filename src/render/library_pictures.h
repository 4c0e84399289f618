// The library's named pictures (covers of magazines, stacks and the deluxe collection; the gift).
#pragma once

#include "render/canvas.h"

#include <string_view>

namespace render {

// Draws the library picture `sprite` over `rect`; false when the name is not one of them.
bool DrawLibraryPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color, float radius);

} // namespace render
