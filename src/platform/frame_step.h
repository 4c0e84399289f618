// One step of the game for a front end's own loop (a desktop event loop, a browser's animation
// frames): run a frame, then say whether it must be drawn and whether frames should keep coming.
#pragma once

#include "platform/application.h"

namespace platform {

class FrameStep {
public:
    // Idle, a front end still wakes this often so the play timer's text stays current.
    static constexpr float IDLE_WAKE_SECONDS = 0.5f;
    // A frame after a long stall (a suspended machine, a hidden tab) counts this much at most.
    static constexpr float LONGEST_FRAME = 0.5f;

    explicit FrameStep(Application& app) : m_app(app) {}

    // Runs one frame of `seconds` (clamped to LONGEST_FRAME); true when it must be drawn.
    bool Step(float seconds);
    // The front end drew the frame.
    void Drawn() {
        m_drawnChange = m_app.ChangeCount();
        m_mustDraw = false;
    }
    // The surface was lost or resized: the next step draws, and draws all of it.
    void Invalidate() { m_mustDraw = true; }
    // The next frame must be drawn whole (the surface asked for it), not just where it changed.
    bool WholeFrameWanted() const { return m_mustDraw; }
    // Something moves or waits on time, or a finger is down: keep frames coming at full rate.
    bool WantsFrames(bool pointerHeld) const {
        return m_mustDraw || pointerHeld || m_app.HasTimedWork() || m_app.ChangeCount() != m_drawnChange;
    }

private:
    Application& m_app;
    unsigned long m_drawnChange = 0;
    bool m_mustDraw = true;
};

} // namespace platform
