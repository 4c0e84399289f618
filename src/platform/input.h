// Touches and the primary pointer, as the frame loop sees them.
#pragma once

#include "platform/vec.h"

#include <cstddef>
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
    // When it happened, in seconds on the back end's own clock (a browser event's time stamp);
    // negative when the back end does not say. Samples are handled a frame at a time, so two
    // quick taps can arrive in one frame: only this tells how far apart they were.
    double timestamp = -1;
};

class GameObject;

// One press of the primary pointer in this frame, in order.
struct PrimaryPress {
    Vec2 position;
    GameObject* target = nullptr; // what it landed on (nullptr: nothing that takes a press)
    double timestamp = -1;        // as the sample gave it
};

// Handed to the pointer handlers of the object that was pressed.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position;      // screen pixels
    Vec2 pressPosition; // where the finger went down
    Vec2 delta;         // movement since the previous sample
    GameObject* pressed = nullptr;
    // The release ends a press that was given up (the system cancelled the touch, or a pinch or
    // pan took the finger over): no click follows and nothing should act as if tapped.
    bool cancelled = false;
};

class Input {
public:
    // This frame's touches, one per finger on the screen, in the order the fingers went down.
    // A finger that lifted (or was cancelled) this frame is still listed, with that phase.
    const std::vector<Touch>& Touches() const { return m_touches; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches.at(static_cast<size_t>(index)); }

    // The primary pointer (mouse or first finger) went down during this frame.
    bool GetPrimaryPointerDown() const { return m_primaryDown; }
    bool PrimaryPointerHeld() const { return m_primaryHeld; }
    Vec2 PrimaryPointerPosition() const { return m_primaryPosition; }
    // Where the primary pointer last went down, and what it landed on in that frame (nullptr:
    // nothing that takes a press, or it did not go down this frame).
    Vec2 PrimaryPointerDownPosition() const { return m_primaryDownPosition; }
    GameObject* PrimaryPointerDownTarget() const { return m_primaryDown ? m_primaryDownTarget : nullptr; }
    // Every press of the primary pointer this frame, in order (two quick taps can share a frame).
    const std::vector<PrimaryPress>& PrimaryPresses() const { return m_primaryPresses; }

    // Wheel or trackpad zoom steps this frame (positive = zoom in), and the screen point to zoom
    // about (the screen's centre unless the back end named one).
    float ZoomDelta() const { return m_zoomDelta; }
    Vec2 ZoomCentre() const { return m_zoomCentre; }

    // A finger that moves farther than this from where it went down drags rather than taps
    // (screen pixels; follows the screen size).
    float TapSlop() const { return m_tapSlop; }

    // Back ends queue samples; the frame loop consumes them at the start of the next frame.
    void Queue(const PointerSample& sample) { m_queued.push_back(sample); }
    void QueueZoom(float steps);
    void QueueZoom(float steps, Vec2 about);

private:
    friend class Application;
    // Start of a frame: last frame's lifted fingers go, the rest stand still; returns the samples
    // queued since, in order, for dispatch.
    std::vector<PointerSample> BeginFrame(Vec2 screenCentre);
    // One sample onto the touches and the primary pointer.
    void Apply(const PointerSample& sample);
    void SetScreenSize(int width, int height);

    std::vector<PointerSample> m_queued;
    float m_queuedZoom = 0;
    bool m_queuedZoomHasCentre = false;
    Vec2 m_queuedZoomCentre;
    std::vector<Touch> m_touches;
    bool m_primaryDown = false;
    bool m_primaryHeld = false;
    Vec2 m_primaryPosition;
    Vec2 m_primaryDownPosition;
    GameObject* m_primaryDownTarget = nullptr;
    std::vector<PrimaryPress> m_primaryPresses;
    float m_zoomDelta = 0;
    Vec2 m_zoomCentre;
    float m_tapSlop = 16;
};

} // namespace platform
