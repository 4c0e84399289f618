// Moves a panel's parts between their upright and sideways places as the screen turns.
#include "screens/panel_arrangement.h"

#include "platform/application.h"
#include "platform/game_object.h"
#include "screens/panel_fit.h"

namespace screens {

namespace {

SidewaysArrangement::Placement PlacementOf(const platform::GameObject& object) {
    return {object.anchor, object.pivot, object.localPosition, object.size};
}

void Put(platform::GameObject& object, const SidewaysArrangement::Placement& placement) {
    object.anchor = placement.anchor;
    object.pivot = placement.pivot;
    object.localPosition = placement.position;
    object.size = placement.size;
}

} // namespace

SidewaysArrangement::Placement& SidewaysArrangement::Sideways(platform::GameObject& part) {
    for (Part& known : m_parts) {
        if (known.object == &part) {
            return known.sideways;
        }
    }
    // Recorded before the first arrangement: what the part has now is its upright place.
    const Placement now = PlacementOf(part);
    m_parts.push_back({&part, now, now});
    return m_parts.back().sideways;
}

void SidewaysArrangement::Arrange() {
    // The overlay turns with the screen: wider than tall is a phone or tablet held sideways.
    const platform::Vec2 overlay = App().OverlaySize();
    const bool sideways = overlay.x > overlay.y;
    if (m_arranged && sideways == m_sideways) {
        return;
    }
    m_arranged = true;
    m_sideways = sideways;
    for (const Part& part : m_parts) {
        Put(*part.object, sideways ? part.sideways : part.upright);
    }
    if (onTurn) {
        onTurn(sideways);
    }
    // The panel's height may have changed: what it has room for follows at once.
    if (auto* fit = gameObject().GetComponent<PanelFit>()) {
        fit->Fit();
    }
    App().MarkChanged();
}

} // namespace screens
