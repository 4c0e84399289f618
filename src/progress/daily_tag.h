// The day's puzzle is known by its tag: "harian-" and its date, so its letters and completion are kept
// per date like any puzzle's.
#pragma once

#include "platform/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace progress {

inline constexpr std::string_view DAILY_TAG_PREFIX = "harian-";

inline std::string DailyTag(const platform::LocalDate& date) {
    return std::string(DAILY_TAG_PREFIX) + platform::DateText(date);
}

// The date of a day's puzzle's tag; nullopt for every other tag.
inline std::optional<platform::LocalDate> DailyDateOfTag(std::string_view tag) {
    if (!tag.starts_with(DAILY_TAG_PREFIX)) {
        return std::nullopt;
    }
    return platform::ParseDate(tag.substr(DAILY_TAG_PREFIX.size()));
}

} // namespace progress
