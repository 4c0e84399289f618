// Selecting cells: the tap's direction rule, the highlighted run, history, strip and clear state.
#include "play_fixture.h"

#include "screens/theme.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::Color;
using play_test::PlayFixture;
namespace theme = screens::theme;

TEST(Selection, TapDirectionFollowsTheCellsDownStartMark) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // 3-1 starts a down word: the tap turns the selection down even though it was across.
    game.Run("tap 3-1");
    EXPECT_FALSE(game.Grid().acrossSelecion);
    EXPECT_FALSE(game.Grid().acrossSelectionToggle->isOn());
    EXPECT_EQ(game.Word(), "1-1,2-1,3-1,4-1,5-1");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("3-1"));
    EXPECT_EQ(game.Grid().selectedWordPuzzleIndex, 1);
    // After the opening word (1 across), the across pass came first, then the down one.
    ASSERT_EQ(game.Grid().selectionHistory.size(), 3u);
    EXPECT_EQ(game.Grid().selectionHistory[0], &game.Cell("1-1"));
    EXPECT_EQ(game.Grid().selectionHistory[1], &game.Cell("3-1"));
    EXPECT_EQ(game.Grid().selectionHistory[2], &game.Cell("1-1"));

    // 3-3 carries no mark: across again, the run stops at the board's edges.
    game.Run("tap 3-3");
    EXPECT_TRUE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Word(), "3-1,3-2,3-3,3-4,3-5");
    EXPECT_EQ(game.Cell("3-3").theBackgroundObject->color(), theme::SELECTED_PRIMARY);
    EXPECT_EQ(game.Cell("3-4").theBackgroundObject->color(), theme::SELECTED_SECONDARY);
    EXPECT_EQ(game.Cell("1-1").theBackgroundObject->color(), Color::White());
    EXPECT_EQ(game.Cell("2-2").theBackgroundObject->color(), Color::Black());

    // The across/down toggle re-selects the cursor the other way.
    game.Run("tap AcrossToggle");
    EXPECT_EQ(game.Word(), "1-3,2-3,3-3,4-3,5-3");
    EXPECT_EQ(game.Grid().selectedWordPuzzleIndex, 3);
}

TEST(Selection, SolidTapsAndNoCursorChangeNothing) {
    PlayFixture game;
    // No cursor is the point here: the board opens without its first selection.
    game.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
    ASSERT_EQ(game.Grid().selectedCell, nullptr);
    game.Run("tap 2-2");
    EXPECT_EQ(game.Grid().selectedCell, nullptr);
    EXPECT_TRUE(game.Grid().selectionHistory.empty());
    // With no cursor the toggle only records the direction.
    game.Run("tap AcrossToggle");
    EXPECT_FALSE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Grid().selectedCell, nullptr);
    EXPECT_TRUE(game.Grid().selectedWordCells.empty());
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(Selection, OneCellRunHoldsOnlyTheCursor) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5, 1); // TAS / A#A / RAK
    game.Run("tap 1-1");
    // 2-3 sits between the solid centre and the edge: across it is a word of one letter.
    game.Grid().OnSetSelectedCell(&game.Cell("2-3"));
    EXPECT_EQ(game.Word(), "2-3");
    EXPECT_EQ(game.Grid().selectedWordPuzzleIndex, 5);
    game.Run("dump state");
    EXPECT_NE(game.out.str().find("strip=.\n"), std::string::npos);
}

TEST(Selection, StoredLettersRestAsSavedAndShowTheSelectionWhileSelected) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetString("RUMAH05 ** 1-2", "U");
    PlayFixture game(std::move(store));
    game.OpenFile(play_test::RUMAH5);
    // 1-2 lies in the opening word (1 across).
    EXPECT_EQ(game.Cell("1-2").theBackgroundObject->color(), theme::SELECTED_SECONDARY);
    game.Run("tap 3-3");
    EXPECT_EQ(game.Cell("1-2").theBackgroundObject->color(), theme::SELECTED_SECONDARY_AUTOLOAD);
    EXPECT_EQ(game.Cell("1-3").theBackgroundObject->color(), Color::White());
    game.Run("tap 1-1");
    EXPECT_EQ(game.Cell("1-2").theBackgroundObject->color(), theme::SELECTED_SECONDARY);
}

TEST(Selection, ClearButtonIsOffExactlyOnAnEmptyFirstCell) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    const input::InputKeyboard& keyboard = game.Keyboard();
    EXPECT_FALSE(keyboard.canPressClearButton); // the board opens on the empty 1-1
    struct Case {
        const char* cell;
        bool filled;
        bool enabled;
    };
    for (const Case& c : {Case{"1-1", false, false}, Case{"1-1", true, true}, Case{"1-3", false, true}}) {
        SCOPED_TRACE(std::string(c.cell) + (c.filled ? " filled" : " empty"));
        game.Fill(c.cell, c.filled ? "R" : "");
        game.Run(std::string("tap ") + c.cell);
        EXPECT_EQ(keyboard.canPressClearButton, c.enabled);
        EXPECT_EQ(keyboard.clearButton->sprite(), c.enabled ? "clear-active" : "clear-inactive");
    }
}

TEST(Selection, StripMirrorsTheWordsCells) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RU");
    game.Cell("1-2").theCornerTriangleObject->gameObject().SetActive(true);
    game.Grid().UpdateTheKeyboardInputCells();
    const auto& strip = game.Keyboard().keyboardInputCells;
    ASSERT_GE(strip.size(), 25u);
    for (size_t i = 0; i < strip.size(); ++i) {
        EXPECT_EQ(strip[i]->gameObject().activeSelf(), i < 5) << i;
    }
    EXPECT_EQ(strip[1]->reflectedCell, &game.Cell("1-2"));
    EXPECT_EQ(strip[1]->inputValue, "U");
    EXPECT_EQ(strip[1]->defaultValue, "U");
    EXPECT_EQ(strip[1]->theValueObject->text(), "U");
    EXPECT_EQ(strip[1]->theValueObject->color(), game.Cell("1-2").theValueObject->color());
    EXPECT_TRUE(strip[1]->theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_FALSE(strip[0]->theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_EQ(strip[2]->theBackgroundObject->color(), theme::SELECTED_PRIMARY);
}

TEST(Selection, SameWordTwiceAddsOneHistoryEntry) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // Word 9 across: the opening word 1 is the only entry before it.
    game.Run("tap 3-2\ntap 3-3\ntap 3-4");
    EXPECT_EQ(game.Grid().selectionHistory.size(), 2u);
}

// Across words of the 5×5 fixture: 1 (row 1), 9 (row 3), 15 (row 5).
TEST(Selection, PreviousWordWalksTheHistoryInBoardOrder) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    board::GridManager& grid = game.Grid();
    // History 1 (the opening word), 15, then current 9: one press re-selects 9, drops it, and
    // reaches 15 later in the walk; the opening word, earlier on the board, stays.
    grid.OnSetSelectedCell(&game.Cell("5-3"));
    grid.OnSetSelectedCell(&game.Cell("3-3"));
    game.Run("tap PrevWordButton");
    EXPECT_EQ(grid.selectedWordPuzzleIndex, 15);
    EXPECT_EQ(grid.selectedCell, &game.Cell("5-1"));
    ASSERT_EQ(grid.selectionHistory.size(), 1u);
    EXPECT_EQ(grid.selectionHistory[0], &game.Cell("1-1"));
    EXPECT_EQ(game.CountLogged("Working case!"), 2);

    // History 1 (still there) then current 9: the first press stays on 9, the second goes to 1.
    grid.OnSetSelectedCell(&game.Cell("3-3"));
    game.Run("tap PrevWordButton");
    EXPECT_EQ(grid.selectedWordPuzzleIndex, 9);
    ASSERT_EQ(grid.selectionHistory.size(), 1u);
    EXPECT_EQ(grid.selectionHistory[0], &game.Cell("1-1"));
    game.Run("tap PrevWordButton");
    EXPECT_EQ(grid.selectedWordPuzzleIndex, 1);
    EXPECT_TRUE(grid.selectionHistory.empty());
    // An empty history: nothing happens.
    game.Run("tap PrevWordButton");
    EXPECT_EQ(grid.selectedWordPuzzleIndex, 1);
}

TEST(Selection, NextWordGoesToTheNextRunInNumberOrderAndWraps) {
    {
        // With no cursor at all (a board opened without its first selection), the press goes to
        // the first across word.
        PlayFixture unselected;
        unselected.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
        ASSERT_EQ(unselected.Grid().selectedCell, nullptr);
        unselected.Run("tap NextWordButton");
        EXPECT_EQ(unselected.Grid().selectedCell, &unselected.Cell("1-1"));
        EXPECT_EQ(unselected.Grid().selectedWordPuzzleIndex, 1);
    }
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    board::GridManager& grid = game.Grid();
    // The board opens on the first across word.
    EXPECT_EQ(grid.selectedCell, &game.Cell("1-1"));
    EXPECT_EQ(grid.selectedWordPuzzleIndex, 1);
    std::string across;
    for (int i = 0; i < 3; ++i) {
        game.Run("tap NextWordButton");
        across += std::to_string(grid.selectedWordPuzzleIndex) + " ";
    }
    EXPECT_EQ(across, "9 15 1 ");
    // Down words are 1, 3 and 5; the one-letter pieces between solids are passed over.
    game.Run("tap AcrossToggle");
    std::string down;
    for (int i = 0; i < 3; ++i) {
        game.Run("tap NextWordButton");
        down += std::to_string(grid.selectedWordPuzzleIndex) + " ";
    }
    EXPECT_EQ(down, "3 5 1 ");
    EXPECT_EQ(game.Word(), "1-1,2-1,3-1,4-1,5-1");
}

} // namespace

namespace {

using play_test::PlayFixture;

// The run the selection walk colours, worked out the long way: every offset from 1 to n−1 each
// side, each side stopping for good at its first solid cell; in board order.
std::vector<std::string> RunByEveryOffset(board::GridManager& grid, const board::SingleCell& cursor, bool across) {
    const int n = grid.BoardSize();
    const int row = cursor.cellDownOrder - 1;
    const int column = cursor.cellAcrossOrder - 1;
    std::vector<const board::SingleCell*> run = {&cursor};
    for (const int direction : {-1, 1}) {
        bool stopped = false;
        for (int offset = 1; offset < n; ++offset) {
            const board::SingleCell* cell = across ? grid.CellAt(row, column + direction * offset)
                                                   : grid.CellAt(row + direction * offset, column);
            if (stopped || cell == nullptr) {
                continue;
            }
            if (grid.IsSolid(*cell)) {
                stopped = true;
            } else {
                run.push_back(cell);
            }
        }
    }
    std::sort(run.begin(), run.end(), [](const board::SingleCell* a, const board::SingleCell* b) {
        return a->cellDownOrder != b->cellDownOrder ? a->cellDownOrder < b->cellDownOrder
                                                    : a->cellAcrossOrder < b->cellAcrossOrder;
    });
    std::vector<std::string> names;
    for (const board::SingleCell* cell : run) {
        names.push_back(cell->gameObject().name);
    }
    return names;
}

TEST(Selection, EveryRunEndsAtTheEdgeOrTheFirstSolidCellAsTheFullWalkWould) {
    const std::string sevenBySeven = "AB#DEFG" "HIJKL#N" "#PQRSTU" "VWX#ZAB" "CDEFGH#" "J#LMNOP" "QRS#UVW";
    for (const std::string& xml : {play_test::OnePuzzle(sevenBySeven, 7),
                                   play_test::OnePuzzle(std::string(25 * 25, 'A'), 25)}) {
        PlayFixture game;
        game.OpenXml(xml);
        board::GridManager& grid = game.Grid();
        for (board::SingleCell* cell : grid.currentPuzzleCells) {
            if (grid.IsSolid(*cell)) {
                continue;
            }
            for (const bool across : {true, false}) {
                grid.acrossSelecion = across;
                grid.OnSetSelectedCell(cell);
                std::vector<std::string> selected;
                for (const board::SingleCell* picked : grid.selectedWordCells) {
                    selected.push_back(picked->gameObject().name);
                }
                EXPECT_EQ(selected, RunByEveryOffset(grid, *cell, across))
                    << cell->gameObject().name << (across ? " across" : " down");
            }
        }
    }
}

} // namespace
