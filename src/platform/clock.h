// The local calendar date the game reads (the day's puzzle, streaks), and whole-day arithmetic on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct LocalDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31

    friend bool operator==(const LocalDate&, const LocalDate&) = default;
};

// Days since 1970-01-01 (negative before it), in integer arithmetic so every platform agrees.
int64_t DayNumber(const LocalDate& date);
LocalDate DateOfDay(int64_t dayNumber);
// 0 = Monday … 6 = Sunday.
int Weekday(const LocalDate& date);
// "2026-12-25".
std::string DateText(const LocalDate& date);
// A real date written as YYYY-MM-DD (years 1900..9999); nullopt otherwise.
std::optional<LocalDate> ParseDate(std::string_view text);

// Where "today" comes from: the device's local time, or a test's or a script's choice.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate Today() const = 0;
};

// The device's local date.
class SystemClock : public Clock {
public:
    LocalDate Today() const override;
};

} // namespace platform
