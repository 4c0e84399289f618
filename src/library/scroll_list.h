// Scrolling lists of the library: content that follows a drag (finger or mouse) and the wheel,
// and buttons on them that a drag never presses.
#pragma once

#include "platform/widgets.h"

namespace library {

class ScrollList : public platform::PointerReceiver {
public:
    enum class Axis { Vertical, Horizontal };
    Axis axis = Axis::Vertical;
    // What moves; the list's own rect is the window it is seen through.
    platform::GameObject* content = nullptr;
    // Room left after the last item, in world units.
    float endPadding = 0.3f;
    // World units one wheel step moves.
    float wheelStep = 0.6f;

    // The content's place when the list is scrolled to its start (set by the screen layout).
    void SetRestPosition(const platform::Vec3& rest);
    // Scrolled distance from the start, in world units, kept within the content.
    float Offset() const { return m_offset; }
    void SetOffset(float offset);
    void ScrollToStart() { SetOffset(0); }
    // Scrolls the least that brings `item` (a child of the content) wholly into view.
    void ShowItem(const platform::GameObject& item);
    // How far the list can scroll, from the content's items.
    float MaxOffset() const;
    // A drag of the finger by `screenDelta` pixels.
    void DragBy(const platform::Vec2& screenDelta);

    // The list that a drag starting on `from` moves: the nearest list above it whose axis is the
    // drag's, else the nearest list.
    static ScrollList* ForDrag(platform::GameObject& from, const platform::Vec2& movement);

    void Update() override;
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;

private:
    void Apply();
    platform::Vec3 m_rest;
    float m_offset = 0;
    // The list the current press on the list's own background drags.
    ScrollList* m_dragTarget = nullptr;
};

// A button on a scrolling list: a press that moves past the tap slop scrolls the list and is no
// tap.
class ListButton : public platform::Button {
public:
    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnDrag(const platform::PointerEvent& event) override;
    void OnPointerClick(const platform::PointerEvent& event) override;
    bool Dragged() const { return m_dragged; }

private:
    bool m_dragged = false;
    ScrollList* m_list = nullptr;
};

} // namespace library
