// The puzzle tool numbers and cuts slots as the game does: on every bundled magazine and every
// square real puzzle, each cell's number on the game's board equals the tool's, and each of the
// tool's word slots is the run the board selects from its first cell, under the same number.
#include "board/board_fixture.h"
#include "pattern.h"
#include "platform/utf8.h"
#include "puzzle/realpuzzle_converter.h"
#include "puzzle/xml_parser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the tool reads of a puzzle: its blocks, one flag per cell in board order.
forge::Pattern PatternOf(const puzzle::aPuzzle& puzzle, int size) {
    forge::Pattern pattern;
    pattern.size = size;
    const std::string& grid = puzzle.puzzleData.value_or("");
    size_t offset = 0;
    while (offset < grid.size() && pattern.cells.size() < static_cast<size_t>(size * size)) {
        const std::string_view character = platform::NextCodePoint(grid, offset);
        pattern.cells += puzzle.puzzleSolid && character == *puzzle.puzzleSolid ? forge::BLOCK : forge::OPEN;
    }
    return pattern;
}

std::string Names(const std::vector<board::SingleCell*>& cells) {
    std::string names;
    for (const board::SingleCell* cell : cells) {
        names += cell->gameObject().name + " ";
    }
    return names;
}

// Opens puzzle `index` of the magazine on a board and compares the board with the tool. With
// `cluesAreSlots`, every clue of the file also names one of the tool's slots of its direction and
// every slot has a clue (true of the magazines the tool made). Returns the number of slots.
size_t CompareWithTheForge(const std::string& xml, int index, bool cluesAreSlots) {
    board_test::BoardFixture game;
    game.Open(xml, index, board_test::Opening::NothingSelected);
    board::GridManager& grid = game.Grid();
    const int size = grid.BoardSize();
    const forge::Pattern pattern = PatternOf(grid.currentPuzzle, size);
    EXPECT_EQ(grid.currentPuzzleCells.size(), pattern.cells.size());
    if (grid.currentPuzzleCells.size() != pattern.cells.size()) {
        return 0;
    }
    std::vector<bool> solid;
    for (const char cell : pattern.cells) {
        solid.push_back(cell == forge::BLOCK);
    }
    const std::vector<int> numbers = forge::CellNumbers(solid, size);
    for (size_t k = 0; k < numbers.size(); ++k) {
        EXPECT_EQ(grid.currentPuzzleCells[k]->cellNumeredWith, numbers[k])
            << grid.currentPuzzleCells[k]->gameObject().name;
    }
    const std::vector<forge::Slot> slots = forge::FindSlots(pattern);
    std::set<std::pair<bool, int>> slotNumbers;
    for (const forge::Slot& slot : slots) {
        const bool across = slot.direction == forge::Direction::Across;
        slotNumbers.emplace(across, slot.number);
        std::vector<board::SingleCell*> expected;
        for (const int cell : slot.cells) {
            expected.push_back(grid.currentPuzzleCells[static_cast<size_t>(cell)]);
        }
        grid.acrossSelecion = across;
        grid.OnSetSelectedCell(expected.front());
        EXPECT_EQ(Names(grid.selectedWordCells), Names(expected))
            << slot.number << (across ? " across" : " down");
        EXPECT_EQ(grid.selectedWordPuzzleIndex, slot.number);
    }
    if (cluesAreSlots) {
        std::set<std::pair<bool, int>> clueNumbers;
        for (const bool across : {true, false}) {
            for (const puzzle::clue& clue :
                 across ? grid.currentPuzzle.acrossClues : grid.currentPuzzle.downClues) {
                clueNumbers.emplace(across, std::stoi(clue.number.value_or("0")));
            }
        }
        EXPECT_EQ(clueNumbers, slotNumbers);
        EXPECT_FALSE(game.LoggedError(""));
    }
    return slots.size();
}

TEST(ForgeNumbering, BundledMagazinesNumberAndCutWordsAsTheBoard) {
    const std::filesystem::path folder = std::filesystem::path(TTS_RESOURCES_DIR) / "puzzles";
    int puzzles = 0;
    size_t slots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        const std::string xml = ReadFile(entry.path());
        size_t count = 0;
        {
            board_test::BoardFixture reader;
            reader.Open(xml, 0, board_test::Opening::NothingSelected);
            count = puzzle::XMLParser::Instance->puzzles.size();
        }
        ASSERT_GT(count, 0u);
        for (size_t index = 0; index < count; ++index) {
            SCOPED_TRACE("puzzle index " + std::to_string(index));
            const size_t compared = CompareWithTheForge(xml, static_cast<int>(index), true);
            EXPECT_GT(compared, 0u);
            slots += compared;
            ++puzzles;
        }
    }
    EXPECT_GT(puzzles, 0);
    std::cout << puzzles << " bundled puzzles, " << slots << " words compared\n";
}

TEST(ForgeNumbering, RealPuzzlesNumberAndCutWordsAsTheBoard) {
    std::filesystem::path folder;
    const std::vector<std::filesystem::path> files = realpuzzle::RealPuzzleFiles(&folder);
    if (files.empty()) {
        GTEST_SKIP() << "no real puzzles in " << folder;
    }
    int compared = 0;
    size_t slots = 0;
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
        // Published clue labels need not be the game's numbers ("2-3", "•"): only the grid is compared.
        slots += CompareWithTheForge(*xml, 0, false);
        ++compared;
    }
    EXPECT_GT(compared, 0);
    std::cout << compared << " square real puzzles, " << slots << " words compared\n";
}

} // namespace
