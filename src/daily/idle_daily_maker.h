// Makes today's puzzle in the home screen's idle frames, a few search steps a frame, so that the tap on
// "TTS Harian" finds it made.
#pragma once

#include "platform/component.h"

#include <cstdint>

namespace daily {

// Search steps a frame: a few milliseconds on a phone, well within the frame.
inline constexpr uint64_t IDLE_STEPS_PER_FRAME = 150;

class IdleDailyMaker : public platform::Component {
public:
    void Update() override;

private:
    int m_frames = 0;
    bool m_done = false;
};

} // namespace daily
