// The daily streak: the days in a row on which the day's puzzle was solved on its own date.
#pragma once

#include <cstdint>

namespace progress {

struct Streak {
    int32_t current = 0;
    int32_t best = 0;
    // Day number of the latest puzzle solved on its date; NO_DAY before the first.
    int64_t lastDay = NO_DAY;

    static constexpr int64_t NO_DAY = INT64_MIN;
};

// The streak after the puzzle of `puzzleDay` is solved on `today`. Only a solve on the puzzle's own date
// counts; the day after the last counted one adds a day, a later one starts again at 1, and a day at or
// before the last counted one (solved again, or the clock set back) changes nothing.
Streak AfterSolve(const Streak& streak, int64_t puzzleDay, int64_t today);

// The streak as the home screen shows it on `today`: broken (0) once a whole day has passed without a
// solve; a clock set back before the last counted day shows the streak as it stands.
int32_t ShownStreak(const Streak& streak, int64_t today);

} // namespace progress
