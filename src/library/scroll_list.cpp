// Scrolling lists: the content follows the finger within its bounds; the wheel steps it; a button
// on the list hands a press that moves to the list and then takes no click.
#include "library/scroll_list.h"

#include "platform/application.h"

#include <algorithm>
#include <cmath>

namespace library {

namespace {

// Holds a scroll offset in world units and places the content from it. Drags, wheel steps,
// ShowItem and the frame's Update go through SetOffset, which clamps to MaxOffset and then has
// Apply move the content. MaxOffset measures the items where they stand now, so it takes m_offset
// back out to find the resting place. A press on a list or on a ListButton picks the list to move
// once, when the movement passes the tap slop, and keeps to it until the next press.
float Length(const platform::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

bool HasVerticalListAbove(const platform::GameObject& object) {
    for (const platform::GameObject* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (const auto* list = at->GetComponent<ScrollList>(); list != nullptr && list->axis == ScrollList::Axis::Vertical) {
            return true;
        }
    }
    return false;
}

} // namespace

void ScrollList::SetRestPosition(const platform::Vec3& rest) {
    m_rest = rest;
    SetOffset(m_offset);
}

void ScrollList::SetOffset(float offset) {
    m_offset = std::clamp(offset, 0.0f, MaxOffset());
    Apply();
}

void ScrollList::Apply() {
    if (content == nullptr) {
        return;
    }
    const platform::Vec3 scale = gameObject().WorldScale();
    platform::Vec3 position = m_rest;
    if (axis == Axis::Vertical) {
        // The offset is in world units and localPosition is not, so the list's world scale
        // converts it: an offset of 3 at scale 2 moves the content by 1.5. A scale of zero adds
        // nothing rather than dividing by it.
        position.y += scale.y != 0 ? m_offset / scale.y : 0;
    } else {
        position.x -= scale.x != 0 ? m_offset / scale.x : 0;
    }
    // Update comes through here every frame; without this test an idle list would mark the
    // application changed each time.
    if (!(position == content->localPosition)) {
        content->localPosition = position;
        App().MarkChanged();
    }
}

float ScrollList::MaxOffset() const {
    if (content == nullptr) {
        return 0;
    }
    platform::Vec2 viewLow;
    platform::Vec2 viewHigh;
    gameObject().WorldRect(viewLow, viewHigh);
    const platform::Vec3 origin = content->WorldPosition();
    float reach = 0;
    for (const auto& child : content->Children()) {
        // Hidden and dying items must not lengthen the list.
        if (!child->activeSelf() || child->IsDestroyPending()) {
            continue;
        }
        platform::Vec2 low;
        platform::Vec2 high;
        child->WorldRect(low, high);
        reach = std::max(reach, axis == Axis::Vertical ? origin.y - low.y : high.x - origin.x);
    }
    if (reach <= 0) {
        return 0;
    }
    // The room from the content's resting origin to the far edge of the window.
    const float room = axis == Axis::Vertical ? (origin.y - m_offset) - viewLow.y : viewHigh.x - (origin.x + m_offset);
    // With the resting origin at y 5 and the window's bottom at -5 the room is 10; items reaching
    // 14 with padding 0.3 allow 4.3. Scrolled by 2, the origin stands at 7 and the room is still
    // 10, so the limit does not drift with the scroll.
    return std::max(0.0f, reach + endPadding - room);
}

void ScrollList::ShowItem(const platform::GameObject& item) {
    platform::Vec2 viewLow;
    platform::Vec2 viewHigh;
    gameObject().WorldRect(viewLow, viewHigh);
    platform::Vec2 low;
    platform::Vec2 high;
    item.WorldRect(low, high);
    constexpr float MARGIN = 0.2f;
    if (axis == Axis::Vertical) {
        // The start edge is tested first, so an item that sticks out at both ends is aligned by
        // its start. With the window's top at 5 and the item's top at 6, the offset falls by 1.2.
        if (high.y + MARGIN > viewHigh.y) {
            SetOffset(m_offset - (high.y + MARGIN - viewHigh.y));
        } else if (low.y - MARGIN < viewLow.y) {
            SetOffset(m_offset + (viewLow.y - (low.y - MARGIN)));
        }
    } else {
        if (low.x - MARGIN < viewLow.x) {
            SetOffset(m_offset - (viewLow.x - (low.x - MARGIN)));
        } else if (high.x + MARGIN > viewHigh.x) {
            SetOffset(m_offset + (high.x + MARGIN - viewHigh.x));
        }
    }
}

void ScrollList::DragBy(const platform::Vec2& screenDelta) {
    const float unitsPerPixel = App().MainCamera().UnitsPerPixel();
    // The content follows the finger: up the screen (y falls) is further down the list.
    const float along = axis == Axis::Vertical ? screenDelta.y : screenDelta.x;
    SetOffset(m_offset - along * unitsPerPixel);
}

ScrollList* ScrollList::ForDrag(platform::GameObject& from, const platform::Vec2& movement) {
    // A tie counts as vertical.
    const Axis wanted = std::abs(movement.y) >= std::abs(movement.x) ? Axis::Vertical : Axis::Horizontal;
    ScrollList* nearest = nullptr;
    for (platform::GameObject* at = &from; at != nullptr; at = at->Parent()) {
        if (auto* list = at->GetComponent<ScrollList>()) {
            if (list->axis == wanted) {
                return list;
            }
            if (nearest == nullptr) {
                nearest = list;
            }
        }
    }
    return nearest;
}

void ScrollList::Update() {
    // Items come and go with the list: keep the scroll inside what is there now.
    SetOffset(m_offset);
    const float wheel = App().GetInput().ZoomDelta();
    // A horizontal list inside a vertical one leaves the wheel to the outer list, or one step
    // would move both.
    if (wheel == 0 || (axis == Axis::Horizontal && HasVerticalListAbove(gameObject()))) {
        return;
    }
    if (App().ScreenRectOf(gameObject()).Contains(App().GetInput().ZoomCentre())) {
        SetOffset(m_offset - wheel * wheelStep);
    }
}

void ScrollList::OnPointerDown(const platform::PointerEvent&) { m_dragTarget = nullptr; }

void ScrollList::OnDrag(const platform::PointerEvent& event) {
    const platform::Vec2 moved{event.position.x - event.pressPosition.x, event.position.y - event.pressPosition.y};
    if (m_dragTarget == nullptr) {
        if (Length(moved) <= App().GetInput().TapSlop()) {
            return;
        }
        // The search starts at this list's own object, so it finds at least this list and the
        // result is not null.
        m_dragTarget = ForDrag(gameObject(), moved);
        // The first step takes the whole movement since the press, so the content catches up with
        // the finger; later steps add only the deltas.
        m_dragTarget->DragBy(moved);
        return;
    }
    m_dragTarget->DragBy(event.delta);
}

void ListButton::OnPointerDown(const platform::PointerEvent& event) {
    m_dragged = false;
    m_list = nullptr;
    Button::OnPointerDown(event);
}

void ListButton::OnDrag(const platform::PointerEvent& event) {
    const platform::Vec2 moved{event.position.x - event.pressPosition.x, event.position.y - event.pressPosition.y};
    if (!m_dragged) {
        if (Length(moved) <= App().GetInput().TapSlop()) {
            return;
        }
        m_dragged = true;
        // No longer a press: the button lets go of its pressed look.
        Button::OnPointerUp(event);
        m_list = ScrollList::ForDrag(gameObject(), moved);
        if (m_list != nullptr) {
            m_list->DragBy(moved);
        }
        return;
    }
    if (m_list != nullptr) {
        m_list->DragBy(event.delta);
    }
}

// The application sends a click whenever the release is over the pressed object, so a drag that
// ends on the button also arrives here and m_dragged must stop it.
void ListButton::OnPointerClick(const platform::PointerEvent& event) {
    if (!m_dragged) {
        Button::OnPointerClick(event);
    }
}

} // namespace library
