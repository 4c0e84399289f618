// Statistics kept in the store: counted at once, read back after a restart of the game.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "progress/share_text.h"
#include "progress/statistics.h"
#include "progress/stats_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

namespace {

using progress::Solve;

constexpr platform::LocalDate CHRISTMAS{2026, 12, 25};

TEST(Statistics, SurviveARestartOfTheGame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tts-stats-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "settings.db";
    platform::CapturingLog log;
    {
        auto store = platform::OpenSqliteSettingsStore(file, log);
        progress::RecordSolve(*store, {"santai-1.xml", 9, 300, 2, 1, std::nullopt}, CHRISTMAS);
        progress::RecordSolve(*store, {"santai-1.xml", 9, 100, 0, 0, std::nullopt}, CHRISTMAS);
        progress::RecordSolve(*store, {"deluxe.xml", 13, 901, 0, 3, std::nullopt}, CHRISTMAS);
        progress::RecordSolve(*store, {std::string(progress::DAILY_MAGAZINE), 11, 400, 0, 0, CHRISTMAS}, CHRISTMAS);
    } // the game ends here, nothing flushed by hand
    auto store = platform::OpenSqliteSettingsStore(file, log);
    const progress::Statistics statistics = progress::ReadStatistics(*store, CHRISTMAS);
    EXPECT_EQ(statistics.solved, 4);
    EXPECT_EQ(statistics.solvedByMagazine,
              (std::map<std::string, int32_t>{{"TTS Harian", 1}, {"deluxe.xml", 1}, {"santai-1.xml", 2}}));
    EXPECT_EQ(statistics.streak, 1);
    EXPECT_EQ(statistics.bestStreak, 1);
    ASSERT_EQ(statistics.timesBySize.size(), 3u);
    EXPECT_EQ(statistics.timesBySize.at(9).solved, 2);
    EXPECT_EQ(statistics.timesBySize.at(9).bestSeconds, 100);
    EXPECT_EQ(statistics.timesBySize.at(9).averageSeconds, 200);
    EXPECT_EQ(statistics.timesBySize.at(13).bestSeconds, 901);
    EXPECT_EQ(statistics.hints, 2);
    EXPECT_EQ(statistics.checks, 4);
    // Captions come from the catalogue; a name it does not know is shown as counted.
    const auto lines = progress::StatisticsLines(statistics, {{"Santai 1", "santai-1.xml"}});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"solved", "4"},          {"solved.Santai 1", "2"},  {"solved.TTS Harian", "1"},
        {"solved.deluxe.xml", "1"}, {"streak", "1"},         {"bestStreak", "1"},
        {"best.9x9", "01:40"},    {"average.9x9", "03:20"}, {"best.11x11", "06:40"},
        {"average.11x11", "06:40"}, {"best.13x13", "15:01"}, {"average.13x13", "15:01"},
        {"hints", "2"},           {"checks", "4"}};
    EXPECT_EQ(lines, expected);
    store.reset();
    std::filesystem::remove_all(pattern);
}

TEST(Statistics, OnlyTheDaysPuzzleOnItsDateMovesTheStreak) {
    auto store = platform::MakeMemorySettingsStore();
    progress::RecordSolve(*store, {"santai-1.xml", 9, 60, 0, 0, std::nullopt}, CHRISTMAS);
    EXPECT_EQ(progress::ReadStatistics(*store, CHRISTMAS).streak, 0);
    progress::RecordSolve(*store, {"TTS Harian", 11, 60, 0, 0, platform::LocalDate{2026, 12, 24}}, CHRISTMAS);
    EXPECT_EQ(progress::ReadStatistics(*store, CHRISTMAS).streak, 0) << "solved a day late";
    EXPECT_EQ(progress::ReadStatistics(*store, CHRISTMAS).solved, 2) << "still counted";
}

TEST(ShareText, SaysTimeHelpAndStreakButNoAnswer) {
    progress::ShareFacts daily{.title = "Jumbo Minggu", .dailyDate = CHRISTMAS, .seconds = 725, .hints = 0, .checks = 0, .streak = 4};
    EXPECT_EQ(progress::ShareText(daily), "TTS Harian 25-12-2026 · selesai dalam 12:05 · tanpa bantuan · 4 hari beruntun");
    progress::ShareFacts helped{.title = "Santai Pagi 1", .dailyDate = std::nullopt, .seconds = 3725, .hints = 2, .checks = 1, .streak = 0};
    EXPECT_EQ(progress::ShareText(helped), "TTS \"Santai Pagi 1\" · selesai dalam 1:02:05 · dengan 3 bantuan");
}

// Held sideways the panel's text stands in two columns, cut at a paragraph's end near the middle.
TEST(StatisticsText, SplitsIntoTwoColumnsAtTheBlankLineNearestTheMiddle) {
    struct Case {
        std::string text;
        std::string left;
        std::string right;
    };
    const Case cases[] = {
        // The panel as a new player sees it: title and solved count, then streak and helps.
        {"Statistik\n\nTTS selesai: 0\n\nBeruntun: 0 hari (terbaik 0)\n\nBantuan dipakai: 0\nCek dipakai: 0",
         "Statistik\n\nTTS selesai: 0", "Beruntun: 0 hari (terbaik 0)\n\nBantuan dipakai: 0\nCek dipakai: 0"},
        // A long paragraph of magazines is kept whole: the cut comes after it, not in it.
        {"T\n\nA\n  1\n  2\n  3\n  4\n\nB\nC", "T\n\nA\n  1\n  2\n  3\n  4", "B\nC"},
        // No blank line: nothing to cut at, all stays in the first column.
        {"satu\ndua\ntiga", "satu\ndua\ntiga", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const auto [left, right] = progress::TextInTwoColumns(c.text);
        EXPECT_EQ(left, c.left) << c.text;
        EXPECT_EQ(right, c.right) << c.text;
    }
}

} // namespace
