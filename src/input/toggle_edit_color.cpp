// The toggle tint.
#include "input/toggle_edit_color.h"

#include "platform/widgets.h"

namespace input {

// Runs on each toggle change, setting one of two colours; a null image is skipped.
void ToggleEditColor::OnPressToggleButton(bool status) {
    if (theImageComponent != nullptr) {
        theImageComponent->SetColor(status ? pressedColor : normalColor);
    }
}

} // namespace input
