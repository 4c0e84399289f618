// The double tap: a second press on the board soon after the first flips the direction.
#include "input/double_tapable_ui_element.h"

#include "input/keyed_board.h"
#include "platform/application.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/widgets.h"

#include <cmath>

namespace input {

namespace {

void FlipDirection() {
    if (KeyedBoard* board = KeyedBoard::onShow) {
        board->TurnOnDoubleTap();
    }
}

} // namespace

bool DoubleTapableUIElement::LandedHere(const platform::GameObject* target) const {
    return target != nullptr && (target == &gameObject() || target->IsDescendantOf(gameObject()));
}

void DoubleTapableUIElement::Update() {
    const platform::Input& input = App().GetInput();
    const float now = static_cast<float>(App().GetTime().time);
    // Every press of this frame in turn: a browser may hand over both taps of a quick double tap
    // in one frame. Only two presses in a row on this element count: two quick letters on the
    // keyboard are typing, and a key pressed between two taps on a cell parts them.
    const std::vector<platform::PrimaryPress>& presses = input.PrimaryPresses();
    for (size_t i = 0; i < presses.size(); ++i) {
        const platform::PrimaryPress& press = presses[i];
        if (m_flipPending) {
            // A press after the second one: that one was lifted, so it was a tap.
            m_flipPending = false;
            FlipDirection();
        }
        if (!LandedHere(press.target)) {
            _isOneClick = false;
            continue;
        }
        const bool stamped = press.timestamp >= 0 && m_firstStamp >= 0;
        const bool soonEnough = stamped ? press.timestamp - m_firstStamp <= _clicksDelay : now - _timer <= _clicksDelay;
        if (_isOneClick && press.target == m_firstTarget && soonEnough) {
            _isOneClick = false;
            m_flipPending = true;
        } else {
            _timer = now;
            m_firstStamp = press.timestamp;
            _isOneClick = true;
            m_firstTarget = press.target;
        }
    }
    if (m_flipPending) {
        const platform::Vec2 down = input.PrimaryPointerDownPosition();
        const platform::Vec2 at = input.PrimaryPointerPosition();
        // A second press that became a pinch or a drag was no tap.
        if (input.touchCount() > 1 || std::hypot(at.x - down.x, at.y - down.y) > input.TapSlop()) {
            m_flipPending = false;
        } else if (!input.PrimaryPointerHeld()) {
            m_flipPending = false;
            FlipDirection();
        }
    }
    if (_isOneClick && now - _timer > _clicksDelay) {
        _isOneClick = false;
    }
}

} // namespace input
