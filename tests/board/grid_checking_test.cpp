// Judging the player's letters: run verdicts, the word scan, the paid word check, the solved test.
#include "play_fixture.h"

#include "screens/theme.h"

namespace {

using play_test::PlayFixture;
namespace theme = screens::theme;

TEST(Checking, RunVerdictsCountCorrectAndFilledWrongRuns) {
    struct Case {
        const char* entries; // '.' = empty
        int correct, complete;
    };
    for (const Case& c : {Case{"KATA", 1, 0}, Case{"KATU", 0, 1}, Case{"KA.A", 0, 0}, Case{"....", 0, 0},
                          Case{"XXXX", 0, 1}}) {
        SCOPED_TRACE(c.entries);
        PlayFixture game;
        game.OpenXml(play_test::OnePuzzle("KATA#####################", 5));
        std::vector<board::SingleCell*> run;
        for (int i = 0; i < 4; ++i) {
            board::SingleCell& cell = *game.Grid().currentPuzzleCells[static_cast<size_t>(i)];
            cell.inputValue = c.entries[i] == '.' ? "" : std::string(1, c.entries[i]);
            run.push_back(&cell);
        }
        board::PuzzleStatistics& stats = game.Grid().currentStatistics;
        stats = {};
        game.Grid().CheckWordValidation(run);
        game.Grid().CheckWordValidation({});
        EXPECT_EQ(stats.correctWords, c.correct);
        EXPECT_EQ(stats.completeWords, c.complete);
        EXPECT_EQ(stats.incorrectWords, c.complete);
    }
}

TEST(Checking, ThreeByThreeScanCutsEightRunsAtSolidsAndEdges) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5, 1); // TAS / A#A / RAK
    board::GridManager& grid = game.Grid();
    const std::string solution = "TASA#ARAK";
    for (size_t k = 0; k < 9; ++k) {
        grid.currentPuzzleCells[k]->inputValue = solution[k] == '#' ? "" : solution.substr(k, 1);
    }
    grid.OnDefineAllWords();
    EXPECT_EQ(grid.currentStatistics.correctWords, 8);
    // One wrong letter in a corner spoils its across and its down run.
    grid.currentPuzzleCells[2]->inputValue.assign(1, 'X');
    grid.OnDefineAllWords();
    EXPECT_EQ(grid.currentStatistics.correctWords, 6);
    EXPECT_EQ(grid.currentStatistics.completeWords, 2);
    EXPECT_EQ(grid.currentStatistics.incorrectWords, 2);
}

TEST(Checking, RunsEndAtTheLastColumnAndTheLastRow) {
    PlayFixture game;
    // An open 3×3: a joined scan would see runs longer than three.
    game.OpenXml(play_test::OnePuzzle("ABCDEFGHI", 3));
    board::GridManager& grid = game.Grid();
    for (board::SingleCell* cell : grid.currentPuzzleCells) {
        cell->inputValue = cell->defaultValue;
    }
    grid.OnDefineAllWords();
    EXPECT_EQ(grid.currentStatistics.correctWords, 6);
}

TEST(Checking, WordCheckMarksRightLettersChargesTwoAndClosesTheHintMenu) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RX\ntap 1-1\ntap HintButton");
    game.Fill("1-4", "A"); // right but typed nowhere: the check stores it
    EXPECT_TRUE(game.Shown("HintMenu"));
    game.Run("tap HintCheckWordButton");
    const board::SingleCell& right = game.Cell("1-1");
    EXPECT_EQ(right.theValueObject->color(), theme::PEN);
    EXPECT_TRUE(right.theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_FALSE(right.isHint);
    EXPECT_EQ(game.Cell("1-2").theValueObject->color(), theme::ERRORS);
    EXPECT_FALSE(game.Cell("1-2").theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_EQ(game.Cell("1-3").theValueObject->color(), theme::ERRORS); // empty: coloured all the same
    EXPECT_EQ(game.Saved("1-4"), "A");
    EXPECT_EQ(game.store->GetInt("keyOpen"), 48);
    EXPECT_EQ(game.Grid().keyOpenText->text(), "48");
    EXPECT_FALSE(game.Shown("HintMenu"));
    // A confirmed letter keeps its marker when typed over.
    game.Run("tap 1-1\nkey Q");
    EXPECT_TRUE(game.Cell("1-1").theCornerTriangleObject->gameObject().activeSelf());
}

// Mistakes read by shape too: a checked wrong letter is struck through (on the board and in the
// strip), a right one keeps its corner, an empty one stays unmarked, and the stroke follows the
// letter through typing, undo and a revealed letter.
TEST(Checking, AWrongLetterFoundByTheCheckIsStruckThroughUntilItChanges) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    auto struck = [&](const std::string& name) { return board::GridManager::WrongMarkShown(game.Cell(name)); };
    auto stripStruck = [&](size_t i) {
        return board::GridManager::WrongMarkShown(*game.Keyboard().keyboardInputCells[i]);
    };
    game.Run("tap 1-1\ntype RXMX\ntap 1-1\ntap HintButton\ntap HintCheckWordButton");
    EXPECT_FALSE(struck("1-1"));
    EXPECT_TRUE(struck("1-2"));
    EXPECT_FALSE(struck("1-3"));
    EXPECT_TRUE(struck("1-4"));
    EXPECT_FALSE(struck("1-5")); // empty: coloured, but no letter to strike
    EXPECT_TRUE(stripStruck(1));
    EXPECT_FALSE(stripStruck(0));
    // Typed over, the stroke goes; undone, the wrong letter comes back struck.
    game.Run("tap 1-2\nkey U");
    EXPECT_FALSE(struck("1-2"));
    EXPECT_FALSE(stripStruck(1));
    game.Grid().OnUndo();
    EXPECT_EQ(game.Cell("1-2").inputValue, "X");
    EXPECT_TRUE(struck("1-2"));
    // A letter hint on the struck cell puts the answer there, unstruck.
    game.Run("tap 1-4\ntap HintButton\ntap HintLetterButton");
    EXPECT_EQ(game.Cell("1-4").inputValue, "A");
    EXPECT_FALSE(struck("1-4"));
    EXPECT_TRUE(game.Cell("1-4").theCornerTriangleObject->gameObject().activeSelf());
}

// The cursor wears its frame, alone on the board, and so does its copy in the strip.
TEST(Checking, OnlyTheCursorWearsTheFrame) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-3\ntap 3-1");
    int framed = 0;
    for (const board::SingleCell* cell : game.Grid().currentPuzzleCells) {
        framed += cell->theCursorFrameObject->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(framed, 1);
    EXPECT_TRUE(game.Cell("3-1").theCursorFrameObject->gameObject().activeSelf());
    int stripFramed = 0;
    for (const board::SingleCell* copy : game.Keyboard().keyboardInputCells) {
        if (copy->gameObject().activeSelf() && copy->theCursorFrameObject->gameObject().activeSelf()) {
            ++stripFramed;
            EXPECT_EQ(copy->reflectedCell, &game.Cell("3-1"));
        }
    }
    EXPECT_EQ(stripFramed, 1);
}

TEST(Checking, WordCheckWithNothingSelectedChargesNothing) {
    PlayFixture game;
    // The game opens on a word; this check is about a board with no word selected.
    game.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
    ASSERT_TRUE(game.Grid().selectedWordCells.empty());
    game.Grid().OnChnageErrorDisplay();
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
}

TEST(Checking, CompletionCheckNeedsEveryLetterCellRight) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5, 1);
    board::GridManager& grid = game.Grid();
    const std::string solution = "TASA#ARAK";
    for (size_t k = 0; k < 9; ++k) {
        if (solution[k] != '#' && k != 8) {
            grid.currentPuzzleCells[k]->inputValue = solution.substr(k, 1);
        }
    }
    grid.OnCheckForCompletion();
    EXPECT_FALSE(grid.HasRunningCoroutines());
    grid.currentPuzzleCells[8]->inputValue.assign(1, 'K');
    grid.OnCheckForCompletion();
    EXPECT_TRUE(grid.HasRunningCoroutines());
    EXPECT_EQ(game.CountLogged("cek complite"), 2);
}

} // namespace
