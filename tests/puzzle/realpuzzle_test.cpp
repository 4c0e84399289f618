// Real published crosswords, converted to magazine XML, load with their grids and clues intact.
#include "puzzle/puzzle_records.h"
#include "puzzle/realpuzzle_converter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace realpuzzle {
namespace {

// Checks the converter with real puzzle files and with small grids written into the tests. One
// file test sends the XML through puzzle::ReadPuzzles and compares the records with the RealPuzzle
// they came from, so a loss in writing or in reading shows up. The other compares FullyChecked
// with the flags in the files. The remaining tests feed ParseRealPuzzle texts of their own, for
// the run rules, the decoding and the refusals.
size_t CodePointCount(const std::string& text) {
    // The bytes of a UTF-8 character after its first have 10 as their top two bits, so counting
    // the other bytes counts characters: é is 0xC3 0xA9 and counts once.
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsDecimal(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ExpectClues(const std::vector<puzzle::clue>& read, const std::vector<PublishedClue>& published,
                 const std::string& type, const std::set<int>& cellNumbers, bool numberedByFile) {
    // Later lines index both lists with the same i, so the sizes must agree first. A failed
    // assertion leaves only this function; the calling test carries on.
    ASSERT_EQ(read.size(), published.size()) << type;
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].type, type);
        EXPECT_EQ(read[i].number, published[i].number) << type << " " << i;
        EXPECT_EQ(read[i].primary, published[i].text) << type << " " << i;
        // The converter writes a primary text and nothing else for a clue, so no alternate may
        // turn up.
        EXPECT_EQ(read[i].alternate, std::nullopt);
        // The board attaches a clue to the cell with its number.
        if (numberedByFile && IsDecimal(published[i].number)) {
            // Linked labels such as 2-3 are kept away from std::stoi, which would read just the
            // leading 2.
            EXPECT_TRUE(cellNumbers.count(std::stoi(published[i].number)))
                << type << " clue " << published[i].number << " names no numbered cell";
        }
    }
}

TEST(RealPuzzleTest, EverySquarePublishedPuzzleLoadsWithItsGridAndClues) {
    std::filesystem::path folder;
    const std::vector<std::filesystem::path> files = RealPuzzleFiles(&folder);
    if (files.empty()) {
        GTEST_SKIP() << "no real puzzles found in \"" << folder.string() << "\"";
    }
    int square = 0;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::string whyNot;
        const std::optional<RealPuzzle> real = LoadRealPuzzle(file, &whyNot);
        ASSERT_TRUE(real) << whyNot;
        // Converts before asking about the shape, so that the refusal of a grid that is not square
        // is tested too.
        const std::optional<std::string> xml = RealPuzzleToXml(*real, &whyNot);
        if (!real->IsSquare()) {
            EXPECT_FALSE(xml);
            EXPECT_NE(whyNot.find("not square"), std::string::npos) << whyNot;
            continue;
        }
        ASSERT_TRUE(xml) << whyNot;
        ++square;

        std::vector<puzzle::aPuzzle> puzzles;
        ASSERT_NO_THROW(puzzle::ReadPuzzles(*xml, puzzles));
        ASSERT_EQ(puzzles.size(), 1u);
        const puzzle::aPuzzle& read = puzzles[0];
        EXPECT_EQ(read.title, real->title);
        EXPECT_EQ(read.tag, "REAL-" + real->source);
        EXPECT_EQ(read.puzzleSize, std::to_string(real->width));
        EXPECT_EQ(read.puzzleSolid, "#");
        ASSERT_TRUE(read.puzzleData);
        const size_t size = static_cast<size_t>(real->width);
        // Counts characters because a letter may take several bytes; a 15 by 15 grid must give
        // 225.
        EXPECT_EQ(CodePointCount(*read.puzzleData), size * size);
        EXPECT_EQ(read.puzzleData, real->GridText());

        // A set, because the only question asked is whether a clue's number occurs among the
        // cells.
        std::set<int> cellNumbers;
        for (const NumberedCell& cell : real->numbers) {
            cellNumbers.insert(cell.number);
        }
        const bool numberedByFile = real->numbering == "file";
        ExpectClues(read.acrossClues, real->across, "across", cellNumbers, numberedByFile);
        ExpectClues(read.downClues, real->down, "down", cellNumbers, numberedByFile);
    }
    EXPECT_GT(square, 0);
}

TEST(RealPuzzleTest, FullyCheckedAgreesWithThePublishedFlags) {
    std::filesystem::path folder;
    const std::vector<std::filesystem::path> files = RealPuzzleFiles(&folder);
    if (files.empty()) {
        GTEST_SKIP() << "no real puzzles found in \"" << folder.string() << "\"";
    }
    int fullyChecked = 0;
    for (const std::filesystem::path& file : files) {
        std::string whyNot;
        const std::optional<RealPuzzle> real = LoadRealPuzzle(file, &whyNot);
        ASSERT_TRUE(real) << whyNot;
        // rfind with position 0 matches only at the start of the flag, so a flag may go on with
        // more text after the word.
        const bool flagged = std::any_of(real->flags.begin(), real->flags.end(), [](const std::string& flag) {
            return flag.rfind("unchecked", 0) == 0 || flag.rfind("barred", 0) == 0 ||
                   flag.rfind("voids", 0) == 0;
        });
        // The flags are read from the file while FullyChecked works from the grid, bars and voids,
        // so a mistake on either side shows as a difference.
        EXPECT_EQ(real->FullyChecked(), !flagged) << file.filename().string();
        fullyChecked += real->FullyChecked() ? 1 : 0;
    }
    EXPECT_GT(fullyChecked, 0);
}

// Goes through ParseRealPuzzle, so the samples meet the same checks as the files. The width is the
// byte length of the first row, so there must be at least one row and its letters must be ASCII.
RealPuzzle Grid(const std::vector<std::string>& rows, const std::string& bars = "[]",
                const std::string& voids = "[]") {
    std::string json = "{\"width\": " + std::to_string(rows[0].size()) +
                       ", \"height\": " + std::to_string(rows.size()) + ", \"solution\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        json += (i == 0 ? "\"" : ", \"") + rows[i] + "\"";
    }
    json +=
        "], \"numbers\": [], \"numbering\": \"computed\", \"across\": [], \"down\": [], \"bars\": " + bars +
        ", \"voids\": " + voids + "}";
    std::string whyNot;
    std::optional<RealPuzzle> puzzle = ParseRealPuzzle(json, &whyNot);
    EXPECT_TRUE(puzzle) << whyNot;
    // After a failed parse the failure is already recorded, and an empty puzzle lets the calling
    // test go on.
    return puzzle.value_or(RealPuzzle{});
}

TEST(RealPuzzleTest, FullyCheckedNeedsBothRunsOfEveryLetterAndNoBarsOrVoids) {
    EXPECT_TRUE(Grid({"AB", "CD"}).FullyChecked());
    // Blocks in two corners still leave runs of two or more: AB, CDE and FG across, AC, BDF and EG
    // down.
    EXPECT_TRUE(Grid({"AB#", "CDE", "#FG"}).FullyChecked());
    EXPECT_FALSE(Grid({"ABC", "###", "DEF"}).FullyChecked()); // no down runs
    EXPECT_FALSE(Grid({"A#B", "C#D", "E#F"}).FullyChecked()); // no across runs
    // This grid passes without bars, so the one bar alone changes the answer; the next line does
    // the same with a void.
    EXPECT_FALSE(Grid({"AB", "CD"}, "[[0, 0, \"R\"]]").FullyChecked());
    EXPECT_FALSE(Grid({"AB", "CD"}, "[]", "[[1, 1]]").FullyChecked());
}

TEST(RealPuzzleTest, ConverterDecodesJsonAndRefusesWhatCannotBePlayed) {
    std::string whyNot;
    // The raw string hands the backslashes to the parser unchanged. The sample holds a two-byte
    // character, a surrogate pair, escaped quotes and slash, and a label that is a text.
    const std::optional<RealPuzzle> wide = ParseRealPuzzle(
        R"({"width": 3, "height": 2, "solution": ["AB#", "C\u00e9D"], "numbers": [[0, 0, 1]],
            "numbering": "file", "across": [[1, "Say \"hi\" \ud83d\ude00 & <go>\/"]], "down": [["1-2", "x"]],
            "bars": [], "voids": [], "flags": []})",
        &whyNot);
    ASSERT_TRUE(wide) << whyNot;
    EXPECT_EQ(wide->cells[1][1], "\u00e9");
    EXPECT_EQ(wide->across[0].text, "Say \"hi\" \U0001F600 & <go>/");
    EXPECT_EQ(wide->down[0].number, "1-2");
    // A grid of 3 by 2 is read without complaint; it is the conversion to XML that refuses it.
    EXPECT_FALSE(RealPuzzleToXml(*wide, &whyNot));
    EXPECT_NE(whyNot.find("3 by 2, not square"), std::string::npos) << whyNot;

    // In turn: an object that is not closed, one solution row where the height is 2, an array
    // instead of an object, and a clue without its text.
    const char* broken[] = {R"({"width": 2)", R"({"width": 2, "height": 2, "solution": ["AB"]})", "[1, 2]",
                            R"({"width": 1, "height": 1, "solution": ["A"], "numbers": [], "numbering": "x",
                                "across": [[1]], "down": []})"};
    for (const char* json : broken) {
        // Emptied for each text, so that the reason left by the previous one cannot satisfy the
        // last check.
        whyNot.clear();
        EXPECT_FALSE(ParseRealPuzzle(json, &whyNot)) << json;
        EXPECT_FALSE(whyNot.empty()) << json;
    }
}

} // namespace
} // namespace realpuzzle
