// Keeps the game screen's board in the band between the top bar and the play toolbar when the
// banner's strip comes or goes: the toolbar moves with the strip, and the camera's fit follows so
// the board's top stays under the top bar and its bottom above the toolbar.
#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace screens {

class BoardFitAboveBanner : public platform::Component {
public:
    // The bar whose lower edge the board's top keeps, and the overlay part whose upper edge the
    // board's bottom stays above (it moves with the strip).
    platform::GameObject* topBar = nullptr;
    platform::GameObject* bottomBar = nullptr;

    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    void Follow();
    // The strip, in reference pixels, that the camera's fit allows for now.
    float m_fittedInset = 0;
};

} // namespace screens
