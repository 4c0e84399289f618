// Small behaviours of the game screen's look: the word strip's cell sizes and the clue line's flash.
#pragma once

#include "platform/component.h"

#include <vector>

namespace platform {
class Animator;
class Image;
} // namespace platform

namespace board {
class SingleCell;
}

namespace screens {

// Sizes the strip's shown cells to the word: as large as its length leaves room for, up to the
// design's largest cell, centred in the strip.
class WordStripLayout : public platform::Component {
public:
    std::vector<board::SingleCell*> cells;
    // The largest cell a short word gets (grown by the large-text option).
    float largestCell = 0;

    // The board's first selection comes in its start, just before this one's.
    void Start() override { Update(); }
    void Update() override;

private:
    size_t m_shown = 0;
    float m_width = -1;
};

// Draws the clue line's "isClue" flag: the bar lights up while it is raised and fades back after.
class ClueFlash : public platform::Component {
public:
    platform::Animator* flag = nullptr;
    platform::Image* bar = nullptr;

    void Update() override;
    // How lit the bar is, from 0 (resting) to 1 (flag up).
    float Glow() const { return m_glow; }

private:
    float m_glow = 0;
};

} // namespace screens
