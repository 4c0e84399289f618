// The day's puzzle: a year of dates each passing the puzzle tool's check, the week's sizes, no answer twice
// in seven days, and the same puzzle for the same date.
#include "checker.h"
#include "daily/daily_puzzle.h"
#include "puzzle/puzzle_writer.h"
#include "daily/daily_book.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using platform::DateOfDay;
using platform::DayNumber;

std::set<std::string> AnswersOf(const puzzle::aPuzzle& record) {
    // Read back from the grid, as a player would fill it.
    const int n = std::stoi(*record.puzzleSize);
    const std::string& cells = *record.puzzleData;
    std::set<std::string> answers;
    for (const bool across : {true, false}) {
        for (int line = 0; line < n; ++line) {
            std::string word;
            for (int k = 0; k <= n; ++k) {
                const char c = k < n ? cells[static_cast<size_t>(across ? line * n + k : k * n + line)] : '#';
                if (c == '#') {
                    if (word.size() >= 2) {
                        answers.insert(word);
                    }
                    word.clear();
                } else {
                    word += c;
                }
            }
        }
    }
    return answers;
}

TEST(DailyPuzzle, AYearOfDatesPassesTheCheckWithNoAnswerTwiceInSevenDays) {
    const daily::DailyBook* book = daily_test::ShippedBook();
    if (book == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    const int64_t first = DayNumber({2026, 12, 21}); // a Monday
    std::map<int64_t, std::set<std::string>> answersOfDay;
    std::vector<forge::MagazineText> magazines;
    for (int64_t day = first; day < first + 365; ++day) {
        const platform::LocalDate date = DateOfDay(day);
        const puzzle::aPuzzle record = daily::MakeDailyPuzzle(date, *book);
        const bool sunday = platform::Weekday(date) == 6;
        EXPECT_EQ(*record.puzzleSize, sunday ? "13" : "11") << platform::DateText(date);
        EXPECT_EQ(record.title->starts_with(sunday ? "Jumbo Minggu" : "TTS Harian"), true) << *record.title;
        answersOfDay[day] = AnswersOf(record);
        // Answers of three letters or more rest for seven days, across the weeks' turn too; those of a
        // length the book has too few of to split rest within the week and beside a Sunday.
        for (int64_t back = 1; back <= 7 && day - back >= first; ++back) {
            const int64_t before = day - back;
            const bool sameWeek = before >= day - platform::Weekday(date);
            const bool besideSunday = sunday || platform::Weekday(DateOfDay(before)) == 6;
            for (const std::string& answer : answersOfDay[before]) {
                const bool rests = answer.size() > 2 && (book->HalfOf(answer) >= 0 || sameWeek || besideSunday);
                EXPECT_TRUE(!rests || answersOfDay[day].count(answer) == 0)
                    << answer << " on " << platform::DateText(date) << " and " << back << " days before";
            }
        }
        // Each checked on its own, as the game opens them: one puzzle a magazine.
        const forge::CheckReport report =
            forge::CheckMagazines({{platform::DateText(date), puzzle::MagazineText("TTS Harian", {record})}});
        for (const forge::Finding& finding : report.findings) {
            ADD_FAILURE() << finding.file << ":" << finding.line << ": " << finding.message;
        }
    }
}

TEST(DailyPuzzle, TheSameDateMakesTheSamePuzzle) {
    const daily::DailyBook* book = daily_test::ShippedBook();
    if (book == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    // A second device: a book read afresh, with none of the first one's days kept.
    const daily::DailyBook other(daily_test::ShippedEntries(), daily_test::Refused);
    const platform::LocalDate date{2026, 12, 25};
    const std::string once = puzzle::MagazineText("TTS Harian", {daily::MakeDailyPuzzle(date, *book)});
    const std::string again = puzzle::MagazineText("TTS Harian", {daily::MakeDailyPuzzle(date, other)});
    EXPECT_EQ(once, again);
    EXPECT_NE(once, puzzle::MagazineText("TTS Harian", {daily::MakeDailyPuzzle({2026, 12, 24}, *book)}));
}

TEST(DailyPuzzle, AnAnswerWhoseEveryClueGivesItAwayIsNotPlaced) {
    const daily::DailyBook* book = daily_test::ShippedBook();
    if (book == nullptr) {
        GTEST_SKIP() << "no clue book in " << daily_test::BookFolder();
    }
    const platform::LocalDate date{2026, 12, 23};
    std::string spoiled;
    for (const std::string& answer : AnswersOf(daily::MakeDailyPuzzle(date, *book))) {
        if (answer.size() >= 5) {
            spoiled = answer;
            break;
        }
    }
    ASSERT_FALSE(spoiled.empty());
    // A slip in the book: every pair of one answer names it.
    std::vector<daily::BookEntry> entries = daily_test::ShippedEntries();
    for (daily::BookEntry& entry : entries) {
        if (entry.answer == spoiled) {
            entry.primary = "Kata " + spoiled;
            entry.alternate = spoiled + " namanya";
        }
    }
    const daily::DailyBook slipped(std::move(entries), daily_test::Refused);
    const puzzle::aPuzzle record = daily::MakeDailyPuzzle(date, slipped);
    EXPECT_EQ(AnswersOf(record).count(spoiled), 0u);
    for (const auto* clues : {&record.acrossClues, &record.downClues}) {
        for (const puzzle::clue& clue : *clues) {
            EXPECT_EQ(clue.primary->find(spoiled), std::string::npos) << *clue.primary;
        }
    }
}

TEST(DailyPuzzle, AnEmptyBookSaysSo) {
    const daily::DailyBook empty({});
    EXPECT_THROW(daily::MakeDailyPuzzle({2026, 12, 25}, empty), daily::DailyPuzzleError);
}

TEST(ClueBook, ABadLineIsNamedAndSkipped) {
    std::vector<std::string> problems;
    const std::vector<daily::BookEntry> entries = daily::ReadBookTexts(
        {{"t.tsv", "# header\nABU\t1\tkata\t-\t-\tSerbuk sisa pembakaran\t... gosok\n"
                   "abu\t1\tkata\t-\t-\tA\tB\nKAKI\t4\tkata\t-\t-\tA\tB\nMATA\t1\tkata\n"
                   "LAWANG\t2\tdaerah\tJw.\tjawa\tPintu\tJalan masuk rumah\r\n"}},
        problems);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].answer, "LAWANG");
    EXPECT_EQ(entries[1].mark, "Jw.");
    EXPECT_EQ(entries[1].alternate, "Jalan masuk rumah");
    // The puzzle tool's reader names them, in its own words.
    const std::vector<std::string> expected = {
        "t.tsv:3: answer \"abu\" is not 2 to 13 capital letters A-Z", "t.tsv:4: tier \"4\" is not 1, 2 or 3",
        "t.tsv:5: 3 TAB-separated fields (answer, tier, kind, mark, theme, primary, alternate: 7 wanted)"};
    EXPECT_EQ(problems, expected);
}

} // namespace
