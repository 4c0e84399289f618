// The shared line, built from counts only, so it spoils nothing of the grid.
#include "progress/share_text.h"

#include <algorithm>

namespace progress {

// Negative times count as 0, and the hour appears only from 3600 seconds on. For 3725 the minutes
// are 62 % 60 = 2 and the seconds 5, giving "02:05", then "1:" goes in front.
std::string PlayTime(int32_t seconds) {
    const int32_t taken = std::max(seconds, 0);
    auto twoDigits = [](int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    std::string time = twoDigits(taken / 60 % 60) + ":" + twoDigits(taken % 60);
    if (taken >= 3600) {
        time = std::to_string(taken / 3600) + ":" + time;
    }
    return time;
}

std::string ShareText(const ShareFacts& facts) {
    std::string text;
    if (facts.dailyDate) {
        const platform::LocalDate& date = *facts.dailyDate;
        auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
        text = "TTS Harian " + twoDigits(date.day) + "-" + twoDigits(date.month) + "-" + std::to_string(date.year);
    } else {
        text = "TTS \"" + facts.title + "\"";
    }
    text += " · selesai dalam " + PlayTime(facts.seconds);
    // Each count is clamped by itself, so a negative one can't cancel the other. Two hints and one
    // check read "dengan 3 bantuan".
    const int32_t help = std::max(facts.hints, 0) + std::max(facts.checks, 0);
    text += help == 0 ? " · tanpa bantuan" : " · dengan " + std::to_string(help) + " bantuan";
    // A streak of 0 leaves the whole part out, separator included.
    if (facts.streak > 0) {
        text += " · " + std::to_string(facts.streak) + " hari beruntun";
    }
    return text;
}

} // namespace progress
