// Scales a panel down to the height its overlay root leaves it, whichever way the screen is held.
#include "screens/panel_fit.h"

#include "platform/application.h"
#include "platform/game_object.h"
#include "screens/ad_settings.h"

#include <algorithm>
#include <cmath>

namespace screens {

void PanelFit::Fit() {
    platform::GameObject& panel = gameObject();
    // The root keeps clear of the banner's strip: the room is what it has, about the panel's
    // place in it.
    const platform::GameObject* root = &panel;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    // Built before the banner has come, the root is still the whole screen: the banner's strip
    // is kept free all the same.
    const float rootHeight = std::min(root->size.y, App().OverlaySize().y - HouseAds().bannerHeight);
    // A place not of this fit's making (the panel built, or turned with the screen) is the design's.
    if (!m_placed || panel.localPosition.y != m_fittedY) {
        m_placed = true;
        m_designY = panel.localPosition.y;
    }
    // Too low for it where it stands, it first moves towards the middle and is drawn smaller only
    // when the whole height is still too little.
    const float height = panel.size.y * designScale;
    const float most = std::max(0.0f, (rootHeight - 2 * margin - height) / 2);
    const float y = std::clamp(m_designY, -most, most);
    const float room = rootHeight - 2 * (std::abs(y) + margin);
    float scale = designScale;
    if (room > 0 && panel.size.y * scale > room) {
        scale = room / panel.size.y;
    }
    m_fittedY = y;
    if (panel.localPosition.y != y) {
        panel.localPosition.y = y;
        App().MarkChanged();
    }
    if (panel.localScale.x != scale) {
        panel.localScale = {scale, scale, 1};
        App().MarkChanged();
    }
}

} // namespace screens
