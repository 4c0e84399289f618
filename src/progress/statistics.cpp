// Statistics under the reserved settings prefix: totals, per magazine, per board size, and the streak.
#include "progress/statistics.h"

#include "puzzle/settings_keys.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace progress {

namespace {

using puzzle::STATS_PREFIX;
using puzzle::STREAK_PREFIX;

std::string Key(std::string_view prefix, std::string_view name) {
    // Adds no separator, so a prefix has to bring its own closing dot.
    return std::string(prefix).append(name);
}

// The total has no trailing dot while the per-magazine prefix below has one; that keeps the total
// from matching SOLVED_IN when ReadStatistics scans the keys.
const std::string SOLVED = Key(STATS_PREFIX, "solved");
const std::string SOLVED_IN = Key(STATS_PREFIX, "solved.");
const std::string TIME = Key(STATS_PREFIX, "time.");
const std::string HINTS = Key(STATS_PREFIX, "hints");
const std::string CHECKS = Key(STATS_PREFIX, "checks");
const std::string STREAK_CURRENT = Key(STREAK_PREFIX, "current");
const std::string STREAK_BEST = Key(STREAK_PREFIX, "best");
const std::string STREAK_LAST = Key(STREAK_PREFIX, "lastDay");

// "tts.stats.time.11.best" and its sisters.
std::string TimeKey(int32_t size, std::string_view what) {
    return TIME + std::to_string(size) + "." + std::string(what);
}

// Nothing is written for nothing: a solve without hints leaves no hint key behind.
void Add(platform::SettingsStore& store, const std::string& key, int32_t amount) {
    // Negative amounts are dropped too, so a counter never shrinks through here.
    if (amount > 0) {
        store.AddIntSaturated(key, amount, 0);
    }
}

} // namespace

// Does not check whether the puzzle was counted before: call it once per first completion, or
// every total grows twice.
void RecordSolve(platform::SettingsStore& store, const Solve& solve, const platform::LocalDate& today) {
    Add(store, SOLVED, 1);
    Add(store, SOLVED_IN + solve.magazine, 1);
    Add(store, HINTS, solve.hints);
    Add(store, CHECKS, solve.checks);
    const std::string best = TimeKey(solve.boardSize, "best");
    // The key is tested first because a missing best would otherwise read as 0, which no time can
    // beat. With 300 stored, a solve in 280 replaces it and one in 300 does not.
    if (!store.HasKey(best) || solve.seconds < store.GetInt(best)) {
        store.SetInt(best, std::max(solve.seconds, 0));
    }
    Add(store, TimeKey(solve.boardSize, "total"), solve.seconds);
    Add(store, TimeKey(solve.boardSize, "count"), 1);
    // A magazine puzzle ends here and leaves the streak untouched.
    if (!solve.dailyDate) {
        return;
    }
    const Streak before = ReadStreak(store);
    const Streak after = AfterSolve(before, platform::DayNumber(*solve.dailyDate), platform::DayNumber(today));
    // An unchanged last day means the solve did not move the streak, so none of its three keys is
    // rewritten.
    if (after.lastDay != before.lastDay) {
        store.SetInt(STREAK_CURRENT, after.current);
        store.SetInt(STREAK_BEST, after.best);
        store.SetInt(STREAK_LAST, static_cast<int32_t>(after.lastDay));
    }
}

Streak ReadStreak(const platform::SettingsStore& store) {
    Streak streak;
    streak.current = store.GetInt(STREAK_CURRENT);
    streak.best = store.GetInt(STREAK_BEST);
    // Without a stored day the default of Streak stands, so that a 0 is not taken for a real day
    // number.
    if (store.HasKey(STREAK_LAST)) {
        streak.lastDay = store.GetInt(STREAK_LAST);
    }
    return streak;
}

Statistics ReadStatistics(const platform::SettingsStore& store, const platform::LocalDate& today) {
    Statistics statistics;
    statistics.solved = store.GetInt(SOLVED);
    statistics.hints = store.GetInt(HINTS);
    statistics.checks = store.GetInt(CHECKS);
    const Streak streak = ReadStreak(store);
    // The streak shown depends on today and is worked out at each read; nothing is written back.
    // The best streak comes as stored.
    statistics.streak = ShownStreak(streak, platform::DayNumber(today));
    statistics.bestStreak = streak.best;
    // No list of magazines or board sizes is kept: they are found from the keys themselves.
    for (const platform::SettingEntry& entry : store.Entries()) {
        const std::string_view key = entry.key;
        if (key.starts_with(SOLVED_IN)) {
            statistics.solvedByMagazine[std::string(key.substr(SOLVED_IN.size()))] = store.GetInt(key);
        } else if (key.starts_with(TIME) && key.ends_with(".count")) {
            // The 6 is the length of ".count": "tts.stats.time.11.count" leaves "11".
            const std::string_view sizeText = key.substr(TIME.size(), key.size() - TIME.size() - 6);
            int32_t size = 0;
            const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
            // The error catches text without a leading number or with one too large; the end
            // pointer catches a tail, as in "11x".
            if (error != std::errc{} || end != sizeText.data() + sizeText.size()) {
                continue; // not one of ours
            }
            SizeTimes& times = statistics.timesBySize[size];
            times.solved = store.GetInt(key);
            times.bestSeconds = store.GetInt(TimeKey(size, "best"));
            // Whole seconds, rounded down: 700 seconds over 3 solves give 233. A count of 0 must
            // not reach the division.
            times.averageSeconds = times.solved > 0 ? store.GetInt(TimeKey(size, "total")) / times.solved : 0;
        }
    }
    return statistics;
}

} // namespace progress
