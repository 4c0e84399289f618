// The streak rules, on day numbers only, so they know nothing of clocks or the store.
#include "progress/streak.h"

#include <algorithm>

namespace progress {

Streak AfterSolve(const Streak& streak, int64_t puzzleDay, int64_t today) {
    if (puzzleDay != today || (streak.lastDay != Streak::NO_DAY && puzzleDay <= streak.lastDay)) {
        return streak;
    }
    Streak next = streak;
    const bool following = streak.lastDay != Streak::NO_DAY && puzzleDay == streak.lastDay + 1 &&
                           streak.current > 0;
    next.current = following ? streak.current + 1 : 1;
    next.best = std::max(next.best, next.current);
    next.lastDay = puzzleDay;
    return next;
}

int32_t ShownStreak(const Streak& streak, int64_t today) {
    if (streak.lastDay == Streak::NO_DAY) {
        return 0;
    }
    return today - streak.lastDay > 1 ? 0 : streak.current;
}

} // namespace progress
