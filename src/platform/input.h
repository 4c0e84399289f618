// Touches and the primary pointer, as the frame loop sees them.
#pragma once

#include "platform/vec.h"

#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Screen positions are in pixels, origin at the top left, y downwards.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// What a back end (desktop window, scenario runner, test) feeds into the frame loop.
struct PointerSample {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

class GameObject;

// Handed to the pointer handlers of the object that was pressed.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;      // screen pixels
    Vec2 pressPosition; // where the finger went down
    Vec2 delta;         // movement since the previous sample
    GameObject* pressed = nullptr;
};

class Input {
public:
    // This frame's touches, one per finger on the screen.
    const std::vector<Touch>& Touches() const { return m_touches; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }

    // The primary pointer (mouse or first finger) went down during this frame.
    bool GetPrimaryPointerDown() const { return m_primaryDown; }
    bool PrimaryPointerHeld() const { return m_primaryHeld; }
    Vec2 PrimaryPointerPosition() const { return m_primaryPosition; }

    // Wheel or trackpad zoom steps this frame (positive = zoom in).
    float ZoomDelta() const { return m_zoomDelta; }

    // Back ends queue samples; the frame loop consumes them at the start of the next frame.
    void Queue(const PointerSample& sample) { m_queued.push_back(sample); }
    void QueueZoom(float steps) { m_queuedZoom += steps; }

private:
    friend class Application;
    std::vector<PointerSample> m_queued;
    float m_queuedZoom = 0;
    std::vector<Touch> m_touches;
    bool m_primaryDown = false;
    bool m_primaryHeld = false;
    Vec2 m_primaryPosition;
    float m_zoomDelta = 0;
};

} // namespace platform
