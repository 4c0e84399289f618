// The touch-transparent element.
#include "input/ignore_ui_element.h"

namespace input {

bool IgnoreUIElement::IsRaycastLocationValid(const platform::Vec2&, const platform::Camera*) const { return false; }

} // namespace input
