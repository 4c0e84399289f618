// Civil dates to day numbers and back (the proleptic Gregorian calendar), and the device's date.
#include "platform/clock.h"

#include <ctime>

namespace platform {

// Converts dates to day counts and back in whole numbers, on years that begin in March so that the
// leap day falls last. Both directions split time into 400-year eras of 146097 days and share the
// offset 719468, which puts day 0 on 1970-01-01. Weekday works from the day count, and ParseDate
// sends a date both ways to learn whether it exists. Today reads the system time and needs none of
// this.
int64_t DayNumber(const LocalDate& date) {
    const int64_t year = date.month <= 2 ? date.year - 1 : date.year;
    // Rounds down for negative years too, because integer division truncates towards zero: year -1
    // gives era -1 and yearOfEra 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t month = date.month;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LocalDate DateOfDay(int64_t dayNumber) {
    const int64_t z = dayNumber + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing, so the last day of a leap year stays in its year:
    // dayOfEra 1460 gives 1459 / 365 = 3.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int Weekday(const LocalDate& date) {
    // 1970-01-01 was a Thursday (3 counted from Monday).
    const int64_t shifted = (DayNumber(date) + 3) % 7;
    // The remainder is negative for earlier days: 1969-12-28 is day -4, which gives -1 and then 6,
    // a Sunday.
    return static_cast<int>(shifted < 0 ? shifted + 7 : shifted);
}

std::string DateText(const LocalDate& date) {
    auto padded = [](int value, size_t width) {
        std::string digits = std::to_string(value);
        return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
    };
    return padded(date.year, 4) + "-" + padded(date.month, 2) + "-" + padded(date.day, 2);
}

std::optional<LocalDate> ParseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    auto number = [&](size_t from, size_t count) -> std::optional<int> {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day || *year < 1900) {
        return std::nullopt;
    }
    const LocalDate date{*year, *month, *day};
    // A day that does not exist (31 April) comes back as another date.
    if (*month < 1 || *month > 12 || *day < 1 || DateOfDay(DayNumber(date)) != date) {
        return std::nullopt;
    }
    return date;
}

LocalDate SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace platform
