// Real published crosswords build into boards, and the game's numbering gives the published
// numbers on every fully-checked grid.
#include "board/board_fixture.h"
#include "platform/widgets.h"
#include "puzzle/realpuzzle_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

// Opens each square puzzle from the shared folder on the game's board and compares the result with
// what was published. A file goes through LoadRealPuzzle and RealPuzzleToXml, and the XML opens a
// new BoardFixture whose GridManager is then inspected. Block colours are compared for every
// square grid, cell numbers only for fully checked ones, and clue texts only where, in addition,
// all labels are decimal. The label helpers make that last choice and also decide which log
// outcome is expected.
bool IsDecimal(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A published label the game cannot read as a number ("2-3" for linked entries, "•").
const realpuzzle::PublishedClue* FirstOddLabel(const realpuzzle::RealPuzzle& real) {
    // Across labels are searched before down labels; the test expects the log to name the clue
    // found first in that order.
    for (const auto* list : {&real.across, &real.down}) {
        for (const realpuzzle::PublishedClue& clue : *list) {
            if (!IsDecimal(clue.number)) {
                return &clue;
            }
        }
    }
    return nullptr;
}

TEST(RealPuzzleBoard, SquarePuzzlesBuildAndFullyCheckedOnesNumberAsPublished) {
    std::filesystem::path folder;
    const std::vector<std::filesystem::path> files = realpuzzle::RealPuzzleFiles(&folder);
    if (files.empty()) {
        GTEST_SKIP() << "no real puzzles in " << folder;
    }
    int built = 0;
    int fullyChecked = 0;
    for (const std::filesystem::path& file : files) {
        std::string why;
        const std::optional<realpuzzle::RealPuzzle> real = realpuzzle::LoadRealPuzzle(file, &why);
        ASSERT_TRUE(real) << why;
        if (!real->IsSquare()) {
            continue;
        }
        SCOPED_TRACE(real->source);
        const std::optional<std::string> xml = realpuzzle::RealPuzzleToXml(*real, &why);
        ASSERT_TRUE(xml) << why;
        board_test::BoardFixture game;
        game.Open(*xml);
        // Linked or unnumbered entries stop the clue attachment with an error naming the label;
        // the board itself is built and numbered all the same.
        const realpuzzle::PublishedClue* odd = FirstOddLabel(*real);
        if (odd == nullptr) {
            EXPECT_FALSE(game.LoggedError(""));
        } else {
            EXPECT_TRUE(game.LoggedError("is not a decimal integer: \"" + odd->number + "\""));
        }
        const board::GridManager& grid = game.Grid();
        // The cells form one flat list, row by row: row 2, column 3 of a 15-wide grid is at 2 * 15
        // + 3 = 33. The size is asserted first because the loops below index without a check.
        ASSERT_EQ(grid.currentPuzzleCells.size(), static_cast<size_t>(real->width * real->width));
        ++built;
        for (int row = 0; row < real->height; ++row) {
            for (int column = 0; column < real->width; ++column) {
                const board::SingleCell& cell = *grid.currentPuzzleCells[static_cast<size_t>(row * real->width + column)];
                // Compares both ways, so a black letter cell fails just as a block that is not
                // black does.
                EXPECT_EQ(cell.theBackgroundObject->color() == platform::Color::Black(), real->IsBlock(row, column));
            }
        }
        if (!real->FullyChecked()) {
            continue;
        }
        ++fullyChecked;
        EXPECT_EQ(grid.FoundPuzzles.size(), real->numbers.size());
        for (const realpuzzle::NumberedCell& numbered : real->numbers) {
            const board::SingleCell& cell =
                *grid.currentPuzzleCells[static_cast<size_t>(numbered.row * real->width + numbered.column)];
            EXPECT_EQ(cell.cellNumeredWith, numbered.number) << cell.gameObject().name;
        }
        // Past this point every label consists of digits, which the std::stoi calls below rely on.
        if (odd != nullptr) {
            continue;
        }
        // Every published clue hangs on the record with its number.
        for (const realpuzzle::PublishedClue& across : real->across) {
            const int number = std::stoi(across.number);
            ASSERT_LE(static_cast<size_t>(number), grid.FoundPuzzles.size());
            // Records are found by position: number n is at index n - 1, so clue 1 is read from
            // FoundPuzzles[0].
            EXPECT_EQ(grid.FoundPuzzles[static_cast<size_t>(number) - 1].acrossPrimaryClue, across.text);
        }
        for (const realpuzzle::PublishedClue& down : real->down) {
            const int number = std::stoi(down.number);
            ASSERT_LE(static_cast<size_t>(number), grid.FoundPuzzles.size());
            EXPECT_EQ(grid.FoundPuzzles[static_cast<size_t>(number) - 1].downPrimaryClue, down.text);
        }
    }
    // Without these two checks the test would also pass when every file was left out by one of the
    // continue statements.
    EXPECT_GT(built, 0);
    EXPECT_GT(fullyChecked, 0);
    RecordProperty("built", built);
    RecordProperty("fullyChecked", fullyChecked);
    std::cout << built << " square puzzles built, " << fullyChecked << " fully checked\n";
}

} // namespace
