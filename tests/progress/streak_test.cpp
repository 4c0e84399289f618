// The daily streak: on-date solves in a row, a missed day, a late solve, a clock set back, midnight.
#include "platform/clock.h"
#include "progress/streak.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DayNumber;
using platform::ParseDate;
using progress::AfterSolve;
using progress::ShownStreak;
using progress::Streak;

// ParseDate gives an optional, and it is dereferenced here unchecked, so the text must be a real
// date in the form 2026-12-25. Results are whole days counted from 1970-01-01.
int64_t Day(const char* text) { return DayNumber(*ParseDate(text)); }

// Equal dates make a solve on time. A pair such as 2026-12-24 and 2026-12-25 is a solve one day
// late.
struct SolveStep {
    const char* puzzle; // the day's puzzle solved
    const char* today;  // the device's date at the solve
};

// The expected count depends on the day it is looked at, the best does not: solves on the 22nd and
// 23rd, looked at on the 25th, give shown 0 and best 2.
struct StreakCase {
    const char* name;
    std::vector<SolveStep> solves;
    const char* shownOn;
    int32_t shown;
    int32_t best;
};

TEST(Streak, FollowsTheRules) {
    const std::vector<StreakCase> cases = {
        {"three days in a row", {{"2026-12-23", "2026-12-23"}, {"2026-12-24", "2026-12-24"}, {"2026-12-25", "2026-12-25"}},
         "2026-12-25", 3, 3},
        {"still standing the next day before its solve", {{"2026-12-24", "2026-12-24"}}, "2026-12-25", 1, 1},
        {"a missed day breaks it", {{"2026-12-22", "2026-12-22"}, {"2026-12-23", "2026-12-23"}}, "2026-12-25", 0, 2},
        {"after a missed day it starts again", {{"2026-12-21", "2026-12-21"}, {"2026-12-22", "2026-12-22"},
                                                {"2026-12-24", "2026-12-24"}},
         "2026-12-24", 1, 2},
        {"a puzzle solved a day late does not count", {{"2026-12-23", "2026-12-23"}, {"2026-12-24", "2026-12-25"}},
         "2026-12-25", 0, 1},
        // Opened at 23:50, solved at 00:10: the puzzle's date is gone by then.
        {"across midnight the late solve counts not, the new day's does",
         {{"2026-12-24", "2026-12-24"}, {"2026-12-25", "2026-12-26"}, {"2026-12-26", "2026-12-26"}}, "2026-12-26", 1,
         1},
        {"solving the same day twice adds nothing", {{"2026-12-24", "2026-12-24"}, {"2026-12-24", "2026-12-24"}},
         "2026-12-24", 1, 1},
        {"a clock set back never adds a day",
         {{"2026-12-24", "2026-12-24"}, {"2026-12-25", "2026-12-25"}, {"2026-12-20", "2026-12-20"},
          {"2026-12-21", "2026-12-21"}},
         "2026-12-25", 2, 2},
        {"new year and a leap day", {{"2028-02-28", "2028-02-28"}, {"2028-02-29", "2028-02-29"}, {"2028-03-01", "2028-03-01"}},
         "2028-03-01", 3, 3},
    };
    for (const StreakCase& c : cases) {
        Streak streak;
        for (const SolveStep& solve : c.solves) {
            // Each result is fed into the next solve, so the order of the steps matters. Solves on
            // the 21st, 22nd and 24th end with a run of 1 and a best of 2.
            streak = AfterSolve(streak, Day(solve.puzzle), Day(solve.today));
        }
        // The stored run is judged against the viewing date. A last solve on the 24th still shows
        // on the 25th, while one on the 23rd shows 0 there.
        EXPECT_EQ(ShownStreak(streak, Day(c.shownOn)), c.shown) << c.name;
        EXPECT_EQ(streak.best, c.best) << c.name;
    }
}

TEST(LocalDate, DayNumbersWeekdaysAndTexts) {
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(platform::DateOfDay(DayNumber({2026, 12, 25})), (platform::LocalDate{2026, 12, 25}));
    EXPECT_EQ(Day("2027-01-01") - Day("2026-12-31"), 1);
    // Weekdays count from Monday as 0, hence 4 for Friday and 6 for Sunday.
    EXPECT_EQ(platform::Weekday(*ParseDate("2026-12-25")), 4); // a Friday
    EXPECT_EQ(platform::Weekday(*ParseDate("2026-12-27")), 6); // a Sunday
    EXPECT_EQ(platform::DateText({2026, 3, 5}), "2026-03-05");
    // 2026 is no leap year and April has 30 days, so well-formed texts fail too, next to wrong
    // separators, a short year and a stray last letter.
    for (const char* bad : {"2026-02-29", "2026-13-01", "2026-04-31", "26-12-25", "2026/12/25", "2026-12-2x", ""}) {
        EXPECT_FALSE(ParseDate(bad).has_value()) << bad;
    }
}

} // namespace
