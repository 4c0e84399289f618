// The play timer, the statistics refresh and the completion sequence with its one-time award.
#include "play_fixture.h"

#include "screens/theme.h"

namespace {

using platform::Color;
using play_test::PlayFixture;
namespace theme = screens::theme;

// Fills every letter cell of the open board with its solution.
void Solve(PlayFixture& game) {
    // Solids are skipped because their defaultValue is the solid mark, not a letter. Filling alone
    // does not start the completion sequence; the tests press a key afterwards to have the board
    // checked.
    for (board::SingleCell* cell : game.Grid().currentPuzzleCells) {
        if (!game.Grid().IsSolid(*cell)) {
            game.Fill(cell->gameObject().name, cell->defaultValue);
        }
    }
}

TEST(Completion, TimerTexts) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    struct Case {
        int t;
        const char* text;
    };
    // Hours and minutes are each counted from the full time, so the minutes do not restart at an
    // hour: 3900 seconds is 1 hour and 65 minutes, shown as 01:65:00. From 600 minutes the middle
    // field simply grows to three digits.
    for (const Case& c : {Case{0, "00:00:00"}, Case{65, "00:01:05"}, Case{599, "00:09:59"},
                          Case{600, "00:10:00"}, Case{3900, "01:65:00"}, Case{36000, "10:600:00"}}) {
        game.Grid().SetTimerFields(c.t);
        EXPECT_EQ(game.Grid().currentStatistics.startTime, c.text) << c.t;
    }
    // Each frame reads the clock since start-up, cut to whole seconds.
    game.Run("wait 2.5");
    // The cast drops the fraction, so a clock at 2.5 seconds would give 2.
    EXPECT_EQ(game.Grid().capturedTime, static_cast<int>(game.App().GetTime().time));
    // The fixed "0" before the digit holds only below ten seconds, so the wait above has to stay
    // short.
    EXPECT_EQ(game.Grid().currentStatistics.startTime, "00:00:0" + std::to_string(game.Grid().capturedTime));
}

TEST(Completion, PercentIsCutInSinglePrecision) {
    struct Case {
        int letters, filled, percent;
    };
    // 53 of 100 is the telling case: 0.53 as a float is slightly too small, times 100 it gives
    // about 52.999996, and cutting leaves 52. Rounding, or exact integer arithmetic, would give
    // 53. 3 of 7 is 42.86, cut to 42.
    for (const Case& c : {Case{100, 53, 52}, Case{7, 3, 42}, Case{100, 100, 100}, Case{9, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.filled) + " of " + std::to_string(c.letters));
        PlayFixture game;
        // A hundred letters fill a 10 by 10 board; the other cases use 3 by 3. The cells beyond
        // the letter count become solids, so 7 letters leave the last two cells solid and the fill
        // loop below never reaches them.
        const int size = c.letters == 100 ? 10 : 3;
        std::string grid(static_cast<size_t>(size * size), 'A');
        for (int k = c.letters; k < size * size; ++k) {
            grid[static_cast<size_t>(k)] = '#';
        }
        game.OpenXml(play_test::OnePuzzle(grid, size));
        // The answer is A everywhere, so even positions are right and odd ones wrong. Three filled
        // cells read A, B, A: (3 + 1) / 2 = 2 right and 3 / 2 = 1 wrong.
        for (int k = 0; k < c.filled; ++k) {
            game.Grid().currentPuzzleCells[static_cast<size_t>(k)]->inputValue.assign(1,
                                                                                      k % 2 == 0 ? 'A' : 'B');
        }
        game.Grid().OnUpdateStatistics();
        // The percentage counts filled cells whether right or wrong: the case with all 100 filled
        // expects 100 although half of the letters are B.
        EXPECT_EQ(game.Grid().currentStatistics.completePercent, c.percent);
        EXPECT_EQ(game.Grid().currentStatistics.correctBoxes, (c.filled + 1) / 2);
        EXPECT_EQ(game.Grid().currentStatistics.inCorrectBoxes, c.filled / 2);
    }
}

// With solids only, the share of filled letters would be zero divided by zero, so this board needs
// a defined answer, which is 0.
TEST(Completion, NoLetterCellsGiveZeroPercent) {
    PlayFixture game;
    game.OpenXml(play_test::OnePuzzle("#########", 3));
    game.Grid().OnUpdateStatistics();
    EXPECT_EQ(game.Grid().currentStatistics.completePercent, 0);
}

TEST(Completion, SolvedBoardFlashesThreeTimesThenShowsTheDisplayAndPaysOnce) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    Solve(game);
    // R is already there; typing it again is what makes the board check itself and start the
    // sequence.
    game.Run("tap 1-1\nkey R");
    // The flash pattern: even board positions coloured, odd ones white, solids black.
    board::GridManager& grid = game.Grid();
    // Positions count from 0 across the rows of five: 1-1 is 0, 1-2 is 1, 2-1 is 5 and 2-3 is 7.
    // 2-2 is position 6 and even, but solid, so it stays black. The pattern also covers the
    // cursor's colour on 1-2.
    EXPECT_EQ(game.Cell("1-1").theBackgroundObject->color(), theme::SELECTED_SECONDARY);
    EXPECT_EQ(game.Cell("1-2").theBackgroundObject->color(), Color::White());
    EXPECT_EQ(game.Cell("2-1").theBackgroundObject->color(), Color::White());
    EXPECT_EQ(game.Cell("2-2").theBackgroundObject->color(), Color::Black());
    EXPECT_EQ(game.Cell("2-3").theBackgroundObject->color(), Color::White());
    EXPECT_FALSE(game.Shown("CompletionPanel"));
    game.Run("wait 0.1");
    EXPECT_EQ(game.Cell("1-1").theBackgroundObject->color(), Color::White());
    // Together with the wait before it this makes 0.65 seconds after the key, by which time the
    // flashes are over and the panel is up.
    game.Run("wait 0.55");
    EXPECT_TRUE(game.Shown("CompletionPanel"));
    // Once the flashing ends the alternation is gone: odd and even letter cells share one colour.
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        if (!grid.IsSolid(*cell)) {
            EXPECT_EQ(cell->theBackgroundObject->color(), theme::SELECTED_SECONDARY);
        }
    }
    // The finished flag is stored under the puzzle's tag alone, apart from its cell keys. The 60
    // coins are the starting 50 plus an award of 10.
    EXPECT_EQ(game.store->GetInt("RUMAH05"), 1);
    EXPECT_EQ(game.store->GetInt("gameWin"), 1);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 60);
    EXPECT_EQ(grid.keyOpenText->text(), "60");
    EXPECT_FALSE(game.store->HasKey("levelReached")); // level 0 is below puzzle 1

    // The solved board is kept: another key, the clear button and undo change no letter, and
    // nothing completes or pays again.
    game.Run("tap BackToGameButton");
    EXPECT_FALSE(game.Shown("CompletionPanel"));
    // K would be wrong at 1-1, so a board that still took letters would show it. The one-second
    // wait is longer than the whole sequence, so a second run would have brought the panel back.
    game.Run("tap 1-1\nkey K\nclear\nwait 1");
    EXPECT_EQ(game.Cell("1-1").inputValue, "R");
    EXPECT_EQ(game.Saved("1-1"), "R");
    EXPECT_FALSE(grid.CanUndo());
    EXPECT_FALSE(game.Shown("CompletionPanel"));
    EXPECT_EQ(game.store->GetInt("gameWin"), 1);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 60);
}

TEST(Completion, LevelRisesOnlyWhenItIsAtLeastThePuzzlesNumber) {
    struct Case {
        int level, number, after;
    };
    // The new level is the stored level plus one, not the puzzle's number plus one: level 5 with
    // puzzle 3 gives 6. Level 2 is below 3 and stays, while the win count still goes from 4 to 5.
    for (const Case& c : {Case{5, 3, 6}, Case{3, 3, 4}, Case{2, 3, 2}}) {
        SCOPED_TRACE(std::to_string(c.level) + " vs " + std::to_string(c.number));
        auto store = platform::MakeMemorySettingsStore();
        store->SetInt("levelReached", c.level);
        store->SetInt("gameWin", 4);
        // The store is filled first because the fixture takes ownership of it; after the move it
        // is reached through game.store.
        PlayFixture game(std::move(store));
        // A single-cell puzzle is solved by one key, which keeps the case down to the award
        // itself.
        game.OpenXml(play_test::OnePuzzle("A", 1, "", "P3", std::to_string(c.number)));
        game.Run("tap 1-1\nkey A\nwait 1");
        EXPECT_EQ(game.store->GetInt("levelReached"), c.after);
        EXPECT_EQ(game.Grid().levelReached, c.after);
        EXPECT_EQ(game.store->GetInt("gameWin"), 5);
    }
}

TEST(Completion, PuzzleFlaggedCompleteReplaysWhenItsBoardIsBuilt) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("RUMAH05", 1);
    const std::string solution = play_test::RUMAH5_GRID;
    for (int k = 0; k < 25; ++k) {
        // Position k becomes a row and column counted from 1: k = 7 gives 7 / 5 + 1 = 2 and 7 % 5
        // + 1 = 3, so "2-3". Solid cells get a text as well, which the board ignores.
        store->SetString("RUMAH05 ** " + std::to_string(k / 5 + 1) + "-" + std::to_string(k % 5 + 1),
                         solution.substr(static_cast<size_t>(k), 1));
    }
    PlayFixture game(std::move(store));
    game.OpenFile(play_test::RUMAH5);
    // No key is pressed, so the panel can only come from building the board with the flag set.
    game.Run("wait 1");
    EXPECT_TRUE(game.Shown("CompletionPanel"));
    // A payment would have written the balance, so the absent key shows that the replay awards
    // nothing.
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
}

TEST(Completion, RewardAndTheWayBackToTheLibrary) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("keyOpen", 7);
    PlayFixture game(std::move(store));
    game.OpenFile(play_test::RUMAH5);
    game.Grid().RewardCoint();
    // The reward adds 20 to the 7 saved coins and is stored at once, not just shown.
    EXPECT_EQ(game.store->GetInt("keyOpen"), 27);
    EXPECT_EQ(game.Grid().keyOpenText->text(), "27");
    game.Grid().PickAPuzzle();
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "klik button"));
    // The way back lands on the library's second screen with the loader's list emptied.
    game.Run("tap OptionsButton\ntap BackToLibraryButton");
    // The loader outlives the change of screen; only its puzzle list is cleared.
    EXPECT_TRUE(puzzle::XMLParser::Instance->puzzles.empty());
    EXPECT_EQ(game.App().CurrentScreen(), "library1");
}

TEST(Completion, MenusShowAndHideTheirGroups) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap OptionsButton");
    EXPECT_TRUE(game.Shown("OptionsMenu"));
    game.Run("tap UserGuideButton");
    // Opening the guide closes the options menu by itself, with no tap on its close button.
    EXPECT_FALSE(game.Shown("OptionsMenu"));
    EXPECT_TRUE(game.Shown("UserGuidePanel"));
    game.Run("tap UserGuideCloseButton");
    EXPECT_FALSE(game.Shown("UserGuidePanel"));
    game.Run("tap OptionsButton\ntap OptionsCloseButton");
    EXPECT_FALSE(game.Shown("OptionsMenu"));
    game.Run("tap OptionsButton\ntap WatchVideoButton");
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

} // namespace
