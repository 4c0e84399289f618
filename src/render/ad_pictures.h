// The house ads' pictures: a stack of puzzle magazines and the deluxe collection's cover.
#pragma once

#include "render/canvas.h"

#include <string_view>

namespace render {

// Draws the ad picture `sprite` tinted `color` over `rect`; false when the name is not one of them.
bool DrawAdPicture(Canvas& canvas, std::string_view sprite, const Rect& rect, const Color& color);

} // namespace render
