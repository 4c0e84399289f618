// Days kept in the store: read back as made, and anything damaged, foreign or from another book made anew;
// a day made a few search steps at a time is the day made at once.
#include "daily/daily_book.h"
#include "daily/kept_days.h"
#include "puzzle/puzzle_writer.h"
#include "puzzle/settings_keys.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr platform::LocalDate WEDNESDAY{2026, 12, 23};
const std::string KEY = std::string(puzzle::DAILY_MADE_PREFIX) + "2026-12-23";

std::string TextOf(const puzzle::aPuzzle& record) { return puzzle::MagazineText("TTS Harian", {record}); }

// A book of its own, with no day made yet: each day is made and kept in the test's store.
std::unique_ptr<daily::DailyBook> FreshBook() {
    std::vector<daily::BookEntry> entries = daily_test::ShippedEntries();
    return entries.empty() ? nullptr : std::make_unique<daily::DailyBook>(std::move(entries), daily_test::Refused);
}

TEST(KeptDays, AKeptDayReadsBackAsMadeAndIsNotMadeAgain) {
    const std::unique_ptr<daily::DailyBook> book = FreshBook();
    if (book == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    const std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    const std::string made = TextOf(daily::MakeDailyPuzzle(WEDNESDAY, *book, store.get()));
    const std::optional<daily::DailyBook::MadeDay> kept = daily::KeptDay(*store, WEDNESDAY, *book);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(TextOf(kept->puzzle), made);
    // The days before it were kept too, so a second start makes nothing: each of them reads back.
    EXPECT_TRUE(daily::KeptDay(*store, {2026, 12, 21}, *book).has_value());
    EXPECT_TRUE(daily::KeptDay(*store, {2026, 12, 20}, *book).has_value());
    const daily::DailyBook restarted(daily_test::ShippedEntries(), daily_test::Refused);
    EXPECT_TRUE(daily::MakeDailyStep(WEDNESDAY, restarted, store.get()));
    EXPECT_EQ(TextOf(daily::MakeDailyPuzzle(WEDNESDAY, restarted, store.get())), made);
}

TEST(KeptDays, ADamagedForeignOrOtherBooksDayIsMadeAnew) {
    const std::unique_ptr<daily::DailyBook> book = FreshBook();
    if (book == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    const std::unique_ptr<platform::SettingsStore> store = platform::MakeMemorySettingsStore();
    const std::string made = TextOf(daily::MakeDailyPuzzle(WEDNESDAY, *book, store.get()));
    const std::string good = store->GetString(KEY);
    ASSERT_EQ(std::count(good.begin(), good.end(), ' '), 3) << good;
    daily::MakeDailyPuzzle({2026, 12, 24}, *book, store.get());
    const std::optional<daily::DailyBook::MadeDay> thursday = daily::KeptDay(*store, {2026, 12, 24}, *book);
    ASSERT_TRUE(thursday.has_value());
    // "FORMAT SEAL ATTEMPT GRID"
    const std::string grid = good.substr(good.rfind(' ') + 1);
    const std::string sealed = good.substr(0, good.find(' ', 2));
    std::string oneLetterOff = good;
    char& letter = oneLetterOff[oneLetterOff.find_last_not_of('#')];
    letter = static_cast<char>('A' + (letter - 'A' + 1) % 26);
    const std::string otherAttempt = sealed + " 7 " + grid;
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"empty", ""},
        {"not a kept day", "TTS Harian"},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a letter changed", oneLetterOff},
        {"another try's number", otherAttempt},
        {"another maker's format", "2" + good.substr(1)},
        {"a field too many", good + " X"},
        {"an attempt out of range", sealed + " -1 " + grid},
    };
    for (const auto& [what, value] : damages) {
        store->SetString(KEY, value);
        EXPECT_FALSE(daily::KeptDay(*store, WEDNESDAY, *book).has_value()) << what;
    }
    // Another day's value under this date, and a value of the right type's absence.
    store->SetString(KEY, store->GetString(std::string(puzzle::DAILY_MADE_PREFIX) + "2026-12-24"));
    EXPECT_FALSE(daily::KeptDay(*store, WEDNESDAY, *book).has_value()) << "another date's day";
    store->SetInt(KEY, 12);
    EXPECT_FALSE(daily::KeptDay(*store, WEDNESDAY, *book).has_value()) << "a number";
    // Sealed as it should be, but with a word the book does not have.
    daily::DailyBook::MadeDay forged = *thursday;
    forged.grid = grid;
    char& first = forged.grid[forged.grid.find_first_not_of('#')];
    first = first == 'Q' ? 'X' : 'Q';
    daily::KeepDay(*store, WEDNESDAY, *book, forged);
    EXPECT_FALSE(daily::KeptDay(*store, WEDNESDAY, *book).has_value()) << "a word not in the book";
    // Kept from a book with one clue edited since.
    store->SetString(KEY, good);
    std::vector<daily::BookEntry> edited = daily_test::ShippedEntries();
    edited.front().primary += " lagi";
    const daily::DailyBook editedBook(std::move(edited), daily_test::Refused);
    EXPECT_FALSE(daily::KeptDay(*store, WEDNESDAY, editedBook).has_value()) << "another book";
    // Whatever was wrong, the day is made as on any other device and kept again.
    store->SetString(KEY, oneLetterOff);
    const daily::DailyBook fresh(daily_test::ShippedEntries(), daily_test::Refused);
    EXPECT_EQ(TextOf(daily::MakeDailyPuzzle(WEDNESDAY, fresh, store.get())), made);
    EXPECT_EQ(store->GetString(KEY), good);
}

TEST(KeptDays, ADayMadeAFewStepsAtATimeIsTheDayMadeAtOnce) {
    if (daily_test::ShippedBook() == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    const daily::DailyBook stepped(daily_test::ShippedEntries(), daily_test::Refused);
    // A few search steps a call, so that fills pause and go on many times over.
    int steps = 1;
    while (!daily::MakeDailyStep(WEDNESDAY, stepped, nullptr, 37)) {
        ++steps;
    }
    EXPECT_GT(steps, 100);
    const daily::DailyBook::MadeDay* made = stepped.Made(platform::DayNumber(WEDNESDAY));
    ASSERT_NE(made, nullptr);
    const daily::DailyBook atOnce(daily_test::ShippedEntries(), daily_test::Refused);
    EXPECT_EQ(TextOf(made->puzzle), TextOf(daily::MakeDailyPuzzle(WEDNESDAY, atOnce)));
}

} // namespace
