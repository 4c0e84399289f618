// The line a player shares after a solve: what was solved, how fast, whether help was used, the streak;
// never a letter of the answers.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <optional>
#include <string>

namespace progress {

struct ShareFacts {
    std::string title;                            // the puzzle's title (a magazine puzzle)
    std::optional<platform::LocalDate> dailyDate; // the day's puzzle: its date, shown in place of a title
    int32_t seconds = 0;
    int32_t hints = 0;
    int32_t checks = 0;
    int32_t streak = 0;
};

// "12:05" or "1:02:05".
std::string PlayTime(int32_t seconds);

// e.g. "TTS Harian 25-12-2026 · selesai dalam 12:05 · tanpa bantuan · 4 hari beruntun"
std::string ShareText(const ShareFacts& facts);

} // namespace progress
