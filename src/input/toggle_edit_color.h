// Tints an image by a toggle's state.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

namespace platform {
class Image;
}

namespace input {

class ToggleEditColor : public platform::Component {
public:
    platform::Color pressedColor;
    platform::Color normalColor;
    platform::Image* theImageComponent = nullptr;

    // The toggle's change event: pressedColor when on, normalColor when off.
    void OnPressToggleButton(bool status);
};

} // namespace input
