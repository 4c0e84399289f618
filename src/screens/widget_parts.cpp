// Placing a child in its parent's rect.
#include "screens/widget_parts.h"

namespace screens {

// The child is created under `parent` first and its rect filled in afterwards; the returned
// reference lets the caller go on adding components or children.
platform::GameObject& Place(platform::GameObject& parent, std::string name, platform::Vec2 anchor,
                            platform::Vec2 pivot, platform::Vec3 position, platform::Vec2 size) {
    platform::GameObject& object = parent.CreateChild(std::move(name));
    object.anchor = anchor;
    object.pivot = pivot;
    object.localPosition = position;
    object.size = size;
    return object;
}

} // namespace screens
