// The unlocking animation of an open unlockable deluxe tile, which then opens the game screen.
#pragma once

#include "platform/component.h"

namespace library {

class PuzzleButton;

class DeluxeButton : public platform::Component {
public:
    static constexpr float UNLOCKING_SECONDS = 0.5f;

    // Plays the animation on `tile`; at its end OnFinishUnlockingAnimation. A second tap while
    // it plays changes nothing.
    void PlayUnlockingAnimation(PuzzleButton& tile);
    // Loads the deluxe game screen, which takes the puzzle the tap recorded.
    void OnFinishUnlockingAnimation();
    bool Playing() const { return m_playing; }

private:
    platform::Sequence Unlocking(PuzzleButton* tile);
    bool m_playing = false;
};

} // namespace library
