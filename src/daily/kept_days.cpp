// A made day as one line of text in the store: "FORMAT SEAL ATTEMPT GRID", the seal a hash of the rest with
// the date and the book's fingerprint.
#include "daily/kept_days.h"

#include "puzzle/settings_keys.h"

#include <charconv>

namespace daily {

namespace {

// Raised whenever the maker makes other puzzles from the same book: days kept before are then made anew.
constexpr std::string_view FORMAT = "1";
constexpr int MOST_ATTEMPT_DIGITS = 4;

std::string KeyOf(const platform::LocalDate& date) {
    return std::string(puzzle::DAILY_MADE_PREFIX) + platform::DateText(date);
}

uint64_t SealOf(const platform::LocalDate& date, const DailyBook& book, std::string_view attempt,
                std::string_view grid) {
    uint64_t seal = FixedHash(FORMAT, book.Fingerprint());
    const std::string dateText = platform::DateText(date);
    for (const std::string_view part : {std::string_view(dateText), attempt, grid}) {
        seal = FixedHash(part, seal ^ part.size());
    }
    return seal;
}

std::string Hex(uint64_t value) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k, value >>= 4) {
        text[static_cast<size_t>(k)] = DIGITS[value & 15];
    }
    return text;
}

} // namespace

void KeepDay(platform::SettingsStore& store, const platform::LocalDate& date, const DailyBook& book,
             const DailyBook::MadeDay& made) {
    const std::string attempt = std::to_string(made.attempt);
    store.SetString(KeyOf(date), std::string(FORMAT) + " " + Hex(SealOf(date, book, attempt, made.grid)) + " " +
                                     attempt + " " + made.grid);
}

std::optional<DailyBook::MadeDay> KeptDay(const platform::SettingsStore& store, const platform::LocalDate& date,
                                          const DailyBook& book) {
    const std::string key = KeyOf(date);
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = store.GetString(key);
    std::vector<std::string_view> fields;
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(' ', begin), text.size());
        fields.emplace_back(text.data() + begin, end - begin);
        begin = end + 1;
    }
    if (fields.size() != 4 || fields[0] != FORMAT || fields[2].empty() ||
        fields[2].size() > MOST_ATTEMPT_DIGITS) {
        return std::nullopt;
    }
    int attempt = 0;
    const std::string_view attemptText = fields[2];
    const auto [end, error] = std::from_chars(attemptText.data(), attemptText.data() + attemptText.size(), attempt);
    if (error != std::errc() || end != attemptText.data() + attemptText.size() || attempt < 0 ||
        fields[1] != Hex(SealOf(date, book, attemptText, fields[3]))) {
        return std::nullopt;
    }
    // The seal proves the text is as written; the book still judges every word and clue of it.
    return DressGrid(date, book, std::string(fields[3]), attempt);
}

} // namespace daily
