// Today's puzzle made ahead of the tap: nothing in the screen's first frame, the book read in the next,
// then a few steps a frame until the day, and the days it leaves out, are made and kept.
#include "daily/idle_daily_maker.h"

#include "daily/daily_puzzle.h"
#include "daily/daily_screen.h"
#include "platform/application.h"

namespace daily {

void IdleDailyMaker::Update() {
    if (m_done || ++m_frames == 1) {
        return;
    }
    const DailyBook* book = ShippedBook(App());
    if (book == nullptr || book->Empty()) {
        m_done = true;
        return;
    }
    if (m_frames == 2) {
        return; // the book's reading was this frame's work
    }
    try {
        // The day of this frame: a clock set forward or back is followed.
        m_done = MakeDailyStep(App().GetClock().Today(), *book, &App().Store(), IDLE_STEPS_PER_FRAME);
    } catch (const DailyPuzzleError& error) {
        App().GetLog().Warning(std::string("today's puzzle is not made ahead: ") + error.what());
        m_done = true;
    }
}

} // namespace daily
