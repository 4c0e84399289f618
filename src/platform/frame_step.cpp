// The frame step every front end shares.
#include "platform/frame_step.h"

#include <algorithm>

namespace platform {

bool FrameStep::Step(float seconds) {
    m_app.Frame(std::clamp(seconds, 0.0f, LONGEST_FRAME));
    return m_mustDraw || m_app.ChangeCount() != m_drawnChange;
}

} // namespace platform
