// The player's statistics over every solved puzzle, and the daily streak, kept in the settings store.
#pragma once

#include "platform/clock.h"
#include "platform/settings_store.h"
#include "progress/streak.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace progress {

// The magazine name the day's puzzles are counted under.
inline constexpr std::string_view DAILY_MAGAZINE = "TTS Harian";

// One first completion of a puzzle.
struct Solve {
    std::string magazine; // the magazine file's own name ("santai-1.xml"), or DAILY_MAGAZINE
    int32_t boardSize = 0;
    int32_t seconds = 0;
    int32_t hints = 0;  // letter and word hints taken
    int32_t checks = 0; // word and puzzle checks made
    std::optional<platform::LocalDate> dailyDate; // the day's puzzle: the date it is for
};

struct SizeTimes {
    int32_t solved = 0;
    int32_t bestSeconds = 0;
    int32_t averageSeconds = 0;
};

struct Statistics {
    int32_t solved = 0;
    std::map<std::string, int32_t> solvedByMagazine; // by the name Solve::magazine gave
    int32_t streak = 0;                              // as shown today
    int32_t bestStreak = 0;
    std::map<int32_t, SizeTimes> timesBySize; // by board size
    int32_t hints = 0;
    int32_t checks = 0;
};

// Counts the solve at once, one key per value, as the rest of the progress is written; the streak moves
// only for a day's puzzle solved on its own date.
void RecordSolve(platform::SettingsStore& store, const Solve& solve, const platform::LocalDate& today);

Streak ReadStreak(const platform::SettingsStore& store);
Statistics ReadStatistics(const platform::SettingsStore& store, const platform::LocalDate& today);

} // namespace progress
