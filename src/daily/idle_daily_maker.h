// Makes today's puzzle in the idle frames of the home screen and the calendar, a few search steps a frame,
// so that the tap on the day finds it made.
#pragma once

#include "platform/component.h"

#include <cstdint>

namespace daily {

// Search steps a frame: a few milliseconds on a phone, well within the frame.
inline constexpr uint64_t IDLE_STEPS_PER_FRAME = 150;

class IdleDailyMaker : public platform::Component {
public:
    void Start() override;

private:
    // A timed sequence, so that frames keep coming at full rate while it makes (an idle screen is
    // otherwise woken only twice a second).
    platform::Sequence MakeAhead();
};

} // namespace daily
