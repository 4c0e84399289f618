// The one placement every screen design builds with.
#pragma once

#include "platform/game_object.h"

#include <string>

namespace screens {

// A child laid out in its parent's rect: anchor point, pivot, offset and size (reference pixels
// on overlay screens, layout units in the world).
platform::GameObject& Place(platform::GameObject& parent, std::string name, platform::Vec2 anchor,
                            platform::Vec2 pivot, platform::Vec3 position, platform::Vec2 size);

} // namespace screens
