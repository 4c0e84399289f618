// The completion display's summary of the visit: time, hints, checks, coins, alternate clues.
#include "play_fixture.h"

namespace {

using play_test::PlayFixture;

// Solves the 5×5 fixture: the three across words, then the three down words.
constexpr const char* SOLVE = "tap 1-1\ntype RUMAH\ntap 3-1\ntap AcrossToggle\ntype KILAT\n"
                              "tap 5-1\ntap AcrossToggle\ntype TAMAN\ntap 1-1\ntap AcrossToggle\ntype RAKIT\n"
                              "tap 1-3\ntap AcrossToggle\ntype MALAM\ntap 1-5\ntap AcrossToggle\ntype HUTA\nwait 1\n";

TEST(CompletionSummary, ShowsTheVisitsFiguresOnAScriptedSolve) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // A minute and five seconds of thought, alternate clues twice, a word check, a letter hint.
    game.Run("frames 65 1\ntap ClueToggle\ntap ClueToggle\ntap ClueToggle\ntap ClueToggle");
    game.Run("tap 1-1\ntap HintButton\ntap HintCheckWordButton");
    game.Run("tap 5-5\ntap HintButton\ntap HintLetterButton");
    game.Run(SOLVE);
    ASSERT_TRUE(game.Shown("CompletionPanel"));
    const std::string summary = game.Grid().completionSummaryDisplay->text();
    EXPECT_EQ(summary.substr(0, 11), "Waktu 01:06") << summary;
    EXPECT_EQ(summary.substr(11), " · Bantuan 1 · Periksa 1 · Koin +10 · Petunjuk lain 2");
    // Opened again, solved: the summary says so instead of an empty visit's figures.
    game.OpenFile(play_test::RUMAH5);
    game.Run("wait 1");
    ASSERT_TRUE(game.Shown("CompletionPanel"));
    EXPECT_EQ(game.Grid().completionSummaryDisplay->text(),
              "TTS ini sudah Anda selesaikan. Pilih TTS lain di perpustakaan.");
}

} // namespace
