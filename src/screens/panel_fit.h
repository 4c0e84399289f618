// Keeps a menu panel on the screen when the screen is lower than the panel (a phone held
// sideways): it is drawn smaller, as far as it takes, and back at its own size once there is room.
#pragma once

#include "platform/component.h"

namespace screens {

class PanelFit : public platform::Component {
public:
    // The panel's scale where it has room (the large-text option's growth, or 1).
    float designScale = 1;
    // Reference pixels kept free above and below it.
    float margin = 20;

    void Start() override { Fit(); }
    void Update() override { Fit(); }
    // Fits the panel to the screen's height now (at once when it is built, as a tap may come
    // before the first frame).
    void Fit();

private:
    // Where the panel stands when the screen has room, and where this fit last put it.
    bool m_placed = false;
    float m_designY = 0;
    float m_fittedY = 0;
};

} // namespace screens
