// Today's puzzle made ahead of the tap: nothing before the screen's first frame, the book read in the next
// ones, a piece a frame, then a few steps a frame until the day, and the days it leaves out, are made and kept.
#include "daily/idle_daily_maker.h"

#include "daily/daily_puzzle.h"
#include "daily/daily_screen.h"
#include "platform/application.h"

namespace daily {

void IdleDailyMaker::Start() { StartCoroutine(MakeAhead()); }

platform::Sequence IdleDailyMaker::MakeAhead() {
    co_await platform::NextFrame{};
    while (!ReadShippedBookStep(App())) {
        co_await platform::NextFrame{};
    }
    const DailyBook* book = ShippedBook(App());
    if (book == nullptr || book->Empty()) {
        co_return;
    }
    for (;;) {
        co_await platform::NextFrame{};
        bool made = false;
        try {
            // The day of this frame: a clock set forward or back is followed.
            made = MakeDailyStep(App().GetClock().Today(), *book, &App().Store(), IDLE_STEPS_PER_FRAME);
        } catch (const DailyPuzzleError& error) {
            App().GetLog().Warning(std::string("today's puzzle is not made ahead: ") + error.what());
            made = true;
        }
        if (made) {
            co_return;
        }
    }
}

} // namespace daily
