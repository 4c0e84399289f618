// Numbering the cells and attaching the clues by number.
#include "board_fixture.h"

#include "platform/widgets.h"

#include <gtest/gtest.h>

namespace {

using board_test::BoardFixture;
using board_test::OnePuzzleXml;

// Builds small puzzles as XML, opens them and checks which cells get a number, which start marks
// they carry and which clues end up on the numbered records. A letter cell is numbered, in reading
// order, when the cell above it or to its left is solid or off the board. Clues are then matched
// to the records by that number, so a mistake in numbering also puts clues in the wrong place.
// Leaving out the alternate here omits its element, which later reads as an unset clue rather than
// an empty one.
std::string Clue(const char* number, const char* primary, const char* alternate = nullptr) {
    std::string entry = std::string("<clue number=\"") + number + "\"><primary>" + primary + "</primary>";
    if (alternate != nullptr) {
        entry += std::string("<alternate>") + alternate + "</alternate>";
    }
    return entry + "</clue>";
}

TEST(BoardNumbering, FourByFourExampleNumbersAndMarksTheStarts) {
    BoardFixture game;
    // Each literal is one row and the compiler joins them into a single 16-character string. The
    // number after it is the side of the board.
    game.Open(OnePuzzleXml("AB#C" "DEFG" "#HIJ" "KLM#", 4));
    const board::GridManager& grid = game.Grid();
    struct Expected {
        const char* cell;
        int number;
        bool across, down;
    };
    // Cell 2-3 is numbered because 1-3 above it is solid, and 3-2 because 3-1 to its left is. Cell
    // 2-4 has letters on both sides and stays at 0. Cell 1-1 begins a run both ways but carries
    // only the across mark.
    for (const Expected& e : {Expected{"1-1", 1, true, false}, Expected{"1-2", 2, true, false},
                              Expected{"1-4", 3, true, false}, Expected{"2-1", 4, false, true},
                              Expected{"2-3", 5, true, false}, Expected{"3-2", 6, true, false},
                              Expected{"4-1", 7, false, true}, Expected{"2-2", 0, false, false},
                              Expected{"2-4", 0, false, false}, Expected{"4-4", 0, false, false},
                              Expected{"1-3", 0, false, false}}) {
        SCOPED_TRACE(e.cell);
        const board::SingleCell& cell = game.Cell(e.cell);
        EXPECT_EQ(cell.cellNumeredWith, e.number);
        EXPECT_EQ(cell.cellNumberingObject->text(), e.number > 0 ? std::to_string(e.number) : "");
        EXPECT_EQ(cell.isAcrossStartWord, e.across);
        EXPECT_EQ(cell.isDownStartWord, e.down);
    }
    ASSERT_EQ(grid.FoundPuzzles.size(), 7u);
    for (size_t k = 0; k < 7; ++k) {
        // Records are stored in number order, so the record for number n is at index n - 1. The
        // clue tests below rely on this when they read found[3] for clue 4.
        EXPECT_EQ(grid.FoundPuzzles[k].puzzleIndex, static_cast<int>(k + 1));
    }
    EXPECT_EQ(grid.FoundPuzzles[2].startingCell, &game.Cell("1-4"));
    EXPECT_FALSE(grid.FoundPuzzles[2].isAcross); // numbered after a solid cell: across stays unset
    EXPECT_TRUE(grid.FoundPuzzles[3].isDown);
    EXPECT_TRUE(grid.Words.empty());
}

TEST(BoardNumbering, OpenGridNumbersTopRowAndLeftColumn) {
    for (int size : {5, 9, 25}) {
        BoardFixture game;
        game.Open(OnePuzzleXml(std::string(static_cast<size_t>(size * size), 'A'), size));
        // With no solid cells, only the top row and the left column touch an edge that gives a
        // number, and they share the corner: a side of 5 gives 5 + 5 - 1 = 9.
        EXPECT_EQ(game.Grid().FoundPuzzles.size(), static_cast<size_t>(2 * size - 1)) << size;
    }
}

TEST(BoardNumbering, EndingsOfTheGrid) {
    // Last cell solid: numbers normally.
    {
        BoardFixture game;
        game.Open(OnePuzzleXml("ABC" "DEF" "GH#", 3));
        // The three cells of the top row plus 2-1 and 3-1 make five. The solid last cell adds
        // neither a number nor a record.
        EXPECT_EQ(game.Grid().FoundPuzzles.size(), 5u);
        EXPECT_EQ(game.Cell("3-3").cellNumeredWith, 0);
    }
    // Second-to-last solid, last a letter: the last cell is numbered, with its record, and a tap
    // on it goes down.
    {
        BoardFixture game;
        // The solid 3-2 makes 3-3 a start, so it takes number 6 after the five along the edges.
        // The down clue 6 can only attach if the last cell of the board also gets its record.
        game.Open(OnePuzzleXml("ABC" "DEF" "G#I", 3, "T01", "<down>" + Clue("6", "turun") + "</down>"));
        const board::SingleCell& last = game.Cell("3-3");
        EXPECT_EQ(last.cellNumeredWith, 6);
        EXPECT_TRUE(last.isDownStartWord);
        ASSERT_EQ(game.Grid().FoundPuzzles.size(), 6u);
        EXPECT_EQ(game.Grid().FoundPuzzles.back().downPrimaryClue, "turun");
    }
}

TEST(BoardNumbering, CluesAttachByNumberAndTheRestStayUnset) {
    BoardFixture game;
    // The board has seven numbers, so clue 9 matches no record and is dropped without an error.
    // The second clue 1 has no alternate.
    const std::string clues = "<across>" + Clue("1", "satu", "esa") + Clue("9", "tak ada") + Clue("1", "satu lagi") +
                              "</across><down>" + Clue("4", "empat") + "</down>";
    game.Open(OnePuzzleXml("AB#C" "DEFG" "#HIJ" "KLM#", 4, "T01", clues));
    const auto& found = game.Grid().FoundPuzzles;
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0].acrossPrimaryClue, "satu lagi"); // the later clue with the same number wins
    // The later clue replaces the whole pair, so the alternate "esa" from the first one is cleared
    // too instead of being left beside the new primary text.
    EXPECT_EQ(found[0].acrossAlternateClue, std::nullopt);
    EXPECT_EQ(found[3].downPrimaryClue, "empat");
    EXPECT_EQ(found[3].acrossPrimaryClue, std::nullopt);
    EXPECT_TRUE(found[3].isDown);
    EXPECT_EQ(found[6].acrossPrimaryClue, std::nullopt);
    EXPECT_FALSE(game.LoggedError(""));
}

TEST(BoardNumbering, ANonNumericClueNumberStopsTheAttachmentThere) {
    BoardFixture game;
    // The order matters: clue 1 comes before the bad number and stays attached, while clue 2 comes
    // after it and is never reached, even though number 2 exists on the board.
    const std::string clues = "<across>" + Clue("1", "satu") + Clue("dua", "rusak") + Clue("2", "tidak terpasang") +
                              "</across>";
    game.Open(OnePuzzleXml("AB#C" "DEFG" "#HIJ" "KLM#", 4, "T01", clues));
    const auto& found = game.Grid().FoundPuzzles;
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0].acrossPrimaryClue, "satu");
    EXPECT_EQ(found[1].acrossPrimaryClue, std::nullopt);
    EXPECT_TRUE(game.LoggedError("across clue number in puzzle 1 (tag \"T01\") is not a decimal integer: \"dua\""));
}

TEST(BoardNumbering, EmptyBoardNumbersNothing) {
    BoardFixture game;
    // A side of 0 with no letters must pass through numbering and clue matching without an error,
    // leaving both lists empty.
    game.Open(OnePuzzleXml("", 0));
    EXPECT_TRUE(game.Grid().currentPuzzleCells.empty());
    EXPECT_TRUE(game.Grid().FoundPuzzles.empty());
    EXPECT_FALSE(game.LoggedError(""));
}

} // namespace
