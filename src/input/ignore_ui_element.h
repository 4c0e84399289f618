// Makes an element transparent to touches: they go to whatever lies behind it.
#pragma once

#include "platform/widgets.h"

namespace input {

class IgnoreUIElement : public platform::RaycastFilter {
public:
    bool IsRaycastLocationValid(const platform::Vec2& screenPoint, const platform::Camera* eventCamera) const override;
};

} // namespace input
