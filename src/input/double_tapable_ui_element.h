// Two quick presses on the element flip the board's across/down direction.
#pragma once

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace input {

class DoubleTapableUIElement : public platform::Component {
public:
    void Update() override;

    // A first press has been seen and the second is awaited.
    bool _isOneClick = false;
    // Nothing reads or writes it.
    bool _isTimer = false;
    // Time of the first press, in seconds since the app started.
    float _timer = 0;
    // Longest wait for the second press, in seconds.
    float _clicksDelay = 0.1f;

private:
    // The press went down on this element or something inside it.
    bool LandedHere(const platform::GameObject* target) const;
    // What the first press landed on: a double tap is two presses on the same thing (one cell),
    // not two quick taps on neighbouring cells.
    const platform::GameObject* m_firstTarget = nullptr;
    // The second press has been seen; the flip waits for its release, so that the tap handler
    // of what was pressed (a board cell sets the direction from itself) runs first.
    bool m_flipPending = false;
    // The first press's time stamp from the back end (negative: none); with both stamps the
    // wait is measured between the presses themselves, not between the frames that saw them.
    double m_firstStamp = -1;
};

} // namespace input
