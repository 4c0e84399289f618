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
    const float offset = std::abs(panel.localPosition.y);
    const float room = rootHeight - 2 * (offset + margin);
    float scale = designScale;
    if (room > 0 && panel.size.y * scale > room) {
        scale = room / panel.size.y;
    }
    if (panel.localScale.x != scale) {
        panel.localScale = {scale, scale, 1};
        App().MarkChanged();
    }
}

} // namespace screens
