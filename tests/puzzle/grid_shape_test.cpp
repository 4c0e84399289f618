// The grid's geometry on the shapes that trip numbering and run walks: every cell solid, a lone
// letter, a last cell after a solid one, a one-cell grid, a grid text that ends early.
#include "puzzle/grid_shape.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Runs = std::vector<std::pair<int32_t, int32_t>>; // first cell, length

struct ShapeCase {
    const char* name;
    int32_t size;
    std::string grid;
    std::optional<std::string> solid;
    int32_t cellCount;
    std::vector<int32_t> numbers;
    std::vector<int32_t> acrossMarks; // cells marked as across starts
    std::vector<int32_t> downMarks;   // cells marked as down starts
    Runs acrossWords;                 // two letters or more
    Runs downWords;
};

Runs AsPairs(const std::vector<puzzle::CellRun>& runs) {
    Runs pairs;
    for (const puzzle::CellRun& run : runs) {
        pairs.emplace_back(run.first, run.length);
    }
    return pairs;
}

TEST(GridShape, NumbersMarksAndWordsOfOddShapes) {
    const std::vector<ShapeCase> cases = {
        {"every cell solid", 2, "####", "#", 4, {0, 0, 0, 0}, {}, {}, {}, {}},
        {"one letter cell", 3, "####A####", "#", 9, {0, 0, 0, 0, 1, 0, 0, 0, 0}, {}, {4}, {}, {}},
        // The last cell follows a solid one: there is no cell after it to take a mark from.
        {"last cell after a solid", 2, "AB#C", "#", 4, {1, 2, 0, 3}, {0, 1}, {3}, {{0, 2}}, {{1, 2}}},
        {"size 1, a letter", 1, "A", "#", 1, {1}, {0}, {}, {}, {}},
        {"size 1, solid", 1, "#", "#", 1, {0}, {}, {}, {}, {}},
        // Four cells of nine: the rest of the board is missing, and runs stop where it begins.
        {"short grid text", 3, "AB#C", "#", 4, {1, 2, 0, 3}, {0, 1}, {3}, {{0, 2}}, {{0, 2}}},
        {"text beyond the grid", 1, "AB", "#", 1, {1}, {0}, {}, {}, {}},
        {"size 0", 0, "AB", "#", 0, {}, {}, {}, {}, {}},
        {"negative size", -3, "AB", "#", 0, {}, {}, {}, {}, {}},
        {"no solid mark",
         2,
         "A#B#",
         std::nullopt,
         4,
         {1, 2, 3, 0},
         {0, 1},
         {2},
         {{0, 2}, {2, 2}},
         {{0, 2}, {1, 2}}},
        {"characters of two bytes",
         2,
         "\xC3\x89"
         "A#B",
         "#",
         4,
         {1, 2, 0, 3},
         {0, 1},
         {3},
         {{0, 2}},
         {{1, 2}}},
        {"a mark of two characters never matches",
         2,
         "##AB",
         "##",
         4,
         {1, 2, 3, 0},
         {0, 1},
         {2},
         {{0, 2}, {2, 2}},
         {{0, 2}, {1, 2}}},
        {"rows AB#C DEFG #HIJ KLM#",
         4,
         "AB#CDEFG#HIJKLM#",
         "#",
         16,
         {1, 2, 0, 3, 4, 0, 5, 0, 0, 6, 0, 0, 7, 0, 0, 0},
         {0, 1, 3, 6, 9},
         {4, 12},
         {{0, 2}, {4, 4}, {9, 3}, {12, 3}},
         {{0, 2}, {1, 4}, {3, 3}, {6, 3}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const puzzle::GridShape shape = puzzle::GridShape::FromGrid(
            c.size, c.grid, c.solid ? std::optional<std::string_view>(*c.solid) : std::nullopt);
        EXPECT_EQ(shape.CellCount(), c.cellCount);
        EXPECT_EQ(shape.CellNumbers(), c.numbers);
        std::vector<int32_t> acrossMarks;
        std::vector<int32_t> downMarks;
        int32_t expected = 1;
        for (const puzzle::WordStart& start : shape.WordStarts()) {
            EXPECT_EQ(start.number, expected++) << "numbers run 1, 2, 3... in board order";
            if (start.isAcrossStartWord) {
                acrossMarks.push_back(start.cell);
            }
            if (start.isDownStartWord) {
                downMarks.push_back(start.cell);
            }
        }
        EXPECT_EQ(acrossMarks, c.acrossMarks);
        EXPECT_EQ(downMarks, c.downMarks);
        EXPECT_EQ(AsPairs(shape.Words(true, 2)), c.acrossWords);
        EXPECT_EQ(AsPairs(shape.Words(false, 2)), c.downWords);
        // Every letter cell lies in exactly one across and one down run of one letter or more.
        for (const bool across : {true, false}) {
            int32_t covered = 0;
            for (const puzzle::CellRun& run : shape.Words(across, 1)) {
                covered += run.length;
            }
            int32_t letters = 0;
            for (int32_t k = 0; k < shape.CellCount(); ++k) {
                letters += shape.IsSolid(k) ? 0 : 1;
            }
            EXPECT_EQ(covered, letters);
        }
    }
}

TEST(GridShape, RunsAndStepsStopAtSolidCellsEdgesAndMissingCells) {
    // AB#C / DEFG / #HIJ / KLM#
    const puzzle::GridShape shape = puzzle::GridShape::FromGrid(4, "AB#CDEFG#HIJKLM#", "#");
    auto run = [&](int32_t row, int32_t column, bool across) {
        const puzzle::CellRun r = shape.RunThrough(row, column, across);
        return std::vector<int32_t>{r.first, r.length, r.step};
    };
    EXPECT_EQ(run(1, 2, true), (std::vector<int32_t>{4, 4, 1}));  // F across: DEFG, edge to edge
    EXPECT_EQ(run(1, 2, false), (std::vector<int32_t>{6, 3, 4})); // F down: FIM under a solid
    EXPECT_EQ(run(0, 3, true), (std::vector<int32_t>{3, 1, 1}));  // C across: one letter
    EXPECT_EQ(run(3, 1, false), (std::vector<int32_t>{1, 4, 4})); // L down: BEHL, from the top
    EXPECT_EQ(shape.RunThrough(4, 0, true).length, 0);            // off the board
    EXPECT_EQ(shape.RunThrough(0, -1, false).length, 0);

    EXPECT_EQ(shape.FirstLetterCell(), 0);
    EXPECT_EQ(shape.NextLetterCell(0, 1, 0, 1), 3);   // B right, over the solid cell, to C
    EXPECT_EQ(shape.NextLetterCell(0, 3, 1, 0), 7);   // C down to G
    EXPECT_EQ(shape.NextLetterCell(2, 1, 0, -1), -1); // H left: a solid cell, then the edge
    EXPECT_EQ(shape.NextLetterCell(3, 2, 0, 1), -1);  // M right: a solid last cell
    EXPECT_EQ(shape.IndexOf(1, 3), 7);
    EXPECT_EQ(shape.IndexOf(4, 0), -1);
    EXPECT_TRUE(shape.IsFull());

    // A short text: cells past its end are missing, and walks stop there as at an edge.
    const puzzle::GridShape shortShape = puzzle::GridShape::FromGrid(3, "AB#C", "#");
    EXPECT_FALSE(shortShape.IsFull());
    EXPECT_EQ(shortShape.IndexOf(1, 1), -1);
    EXPECT_FALSE(shortShape.IsLetterAt(1, 1));
    EXPECT_EQ(shortShape.NextLetterCell(0, 1, 1, 0), -1);
    EXPECT_EQ(shortShape.RunThrough(1, 0, true).length, 1);

    const puzzle::GridShape allSolid = puzzle::GridShape::FromGrid(2, "####", "#");
    EXPECT_EQ(allSolid.FirstLetterCell(), -1);
    EXPECT_EQ(allSolid.NextLetterCell(0, 0, 0, 1), -1);

    // Cells given one by one stop at the grid's size.
    puzzle::GridShape built(1);
    built.AddCell(false);
    built.AddCell(true);
    EXPECT_EQ(built.CellCount(), 1);
    EXPECT_FALSE(built.IsSolid(0));
}

} // namespace
