// Building the board: cells, names, placement, the screen-shape scale, saved letters, failures.
#include "board_fixture.h"

#include "platform/widgets.h"
#include "puzzle/settings_keys.h"

#include <gtest/gtest.h>

namespace {

using board_test::BoardFixture;
using board_test::OnePuzzleXml;

// Fills the whole board with the letter A and no solid mark, so each cell is a letter cell; size 5
// gives the 25 characters a 5 by 5 board reads.
std::string OpenGrid(int size) { return std::string(static_cast<size_t>(size * size), 'A'); }

// Cells are stored row by row and named row-column, both counted from 1. Index 17 on a board 15
// wide is 1 * 15 + 2, so it is the third cell of the second row, "2-3".
TEST(BoardBuild, FifteenByFifteenHasNamedCellsInBoardOrderAtTheirPitch) {
    BoardFixture game;
    game.Open(OnePuzzleXml(OpenGrid(15), 15));
    const board::GridManager& grid = game.Grid();
    ASSERT_EQ(grid.currentPuzzleCells.size(), 225u);
    EXPECT_EQ(grid.currentPuzzleCells.front()->gameObject().name, "1-1");
    EXPECT_EQ(grid.currentPuzzleCells.back()->gameObject().name, "15-15");
    const board::SingleCell& cell = *grid.currentPuzzleCells[17];
    EXPECT_EQ(cell.gameObject().name, "2-3");
    EXPECT_EQ(cell.cellAcrossOrder, 3);
    EXPECT_EQ(cell.cellDownOrder, 2);
    // The pitch is read from the board instead of being written as a number, so this test checks
    // the layout rule and not a table value. A cell sits (column - 1) pitches to the right and
    // (row - 1) pitches down, and down is negative y.
    const float pitch = grid.usedGridCellSize;
    EXPECT_FLOAT_EQ(cell.gameObject().localPosition.x, 2 * pitch);
    EXPECT_FLOAT_EQ(cell.gameObject().localPosition.y, -1 * pitch);
    EXPECT_EQ(cell.gameObject().localPosition.z, 0);
    EXPECT_EQ(cell.gameObject().Parent(), grid.board);
    EXPECT_EQ(cell.gameObject().localScale, (platform::Vec3{1, 1, 1}));
    EXPECT_FALSE(game.LoggedError(""));
}

TEST(BoardBuild, ScreenShapeSetsTheBoardScaleAndPivot) {
    struct Case {
        int width, height;
        float scale, pivotX;
    };
    // The width divided by height picks the result: 1080x1920 (0.5625) and 1080x1836 (about 0.588)
    // share one scale, 1080x1620 (about 0.667) gets full size, and 1536x2048 (0.75) is both shrunk
    // and given a pivot left of the middle.
    for (const Case& c : {Case{1080, 1920, 0.965f, 0.5f}, Case{1080, 1620, 1.0f, 0.5f}, Case{1536, 2048, 0.84f, 0.15f},
                          Case{1080, 1836, 0.965f, 0.5f}}) {
        // The screen size goes in through the constructor, so each shape needs a fixture and a
        // board of its own.
        BoardFixture game(c.width, c.height);
        game.Open(OnePuzzleXml(OpenGrid(5), 5));
        const platform::GameObject& boardNode = *game.Grid().board;
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(boardNode.localScale, (platform::Vec3{c.scale, c.scale, c.scale}));
        EXPECT_FLOAT_EQ(boardNode.pivot.x, c.pivotX);
        EXPECT_FLOAT_EQ(boardNode.pivot.y, 0.5f);
    }
}

TEST(BoardBuild, LaterTemplateEntryForTheSameSizeWins) {
    BoardFixture game;
    // The design's table has one entry per size; add a second for 5 before the board starts.
    puzzle::XMLParser& loader = *puzzle::XMLParser::Instance;
    // The puzzle is loaded step by step here because the table has to change after the screen
    // exists but before the first frame. An entry pushed after that frame would come too late to
    // set the pitch.
    loader.xmlFile = platform::TextAsset{"t.xml", OnePuzzleXml(OpenGrid(5), 5)};
    loader.BreakdownXML();
    game.app->LoadScreen("InGame1");
    game.app->ApplyPendingScreenLoad();
    board::GridManager& grid = game.Grid();
    // Taken by value, so it stays valid when push_back makes the table move its storage. Reusing
    // its prefab means the new entry brings no cell design of its own, only another pitch.
    const board::GridCellSizes copy = grid.GridCoreInfo.front();
    grid.GridCoreInfo.push_back({5, 1.25f, copy.cellPrefab});
    game.app->Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(grid.usedGridCellSize, 1.25f);
    // The second column lies exactly one pitch from the first, so its x shows that the cells were
    // really placed with the later entry's value.
    EXPECT_FLOAT_EQ(game.Cell("1-2").gameObject().localPosition.x, 1.25f);
}

TEST(BoardBuild, SolidCellsAreBlackAndSavedLettersComeBackInPen) {
    BoardFixture game;
    // A saved letter's key is the puzzle's tag, " ** " and the cell name. These entries must be in
    // the store before Open, since the letters are restored while the board is built.
    game.store->SetString("T01 ** 1-1", "Z"); // wrong letter: restored all the same
    game.store->SetString("T01 ** 2-2", "");  // empty text: no saved letter
    game.store->SetString("T01 ** 1-3", "Q"); // a solid cell's text is ignored
    game.store->SetString("T01 ** 2-1", "B");
    // One literal per row, joined by the compiler into 25 characters. That puts a solid at 1-3,
    // fills row 3 with solids, and makes A the answer at 1-1, where Z was saved.
    game.Open(OnePuzzleXml("AB#DE" "BCDEF" "#####" "ABCDE" "ABCDE", 5));
    const board::GridManager& grid = game.Grid();

    const board::SingleCell& wrong = game.Cell("1-1");
    EXPECT_EQ(wrong.inputValue, "Z");
    EXPECT_EQ(wrong.theValueObject->text(), "Z");
    // The letter is wrong, yet it returns in the pen colour: restoring does not judge it.
    EXPECT_EQ(wrong.theValueObject->color(), grid.penColor);
    // 1-1 opens as the cursor on the word 1-1..1-2; row 2 lies outside it and rests.
    EXPECT_EQ(wrong.theBackgroundObject->color(), grid.selectedPrimary);
    EXPECT_EQ(game.Cell("2-1").inputValue, "B");
    // 2-1 and 2-2 are both letter cells outside the selected word. The saved B gives the first its
    // own resting tint, while the empty text leaves the second white.
    EXPECT_EQ(game.Cell("2-1").theBackgroundObject->color(), grid.selectedSecondaryAutoLoad);

    const board::SingleCell& empty = game.Cell("2-2");
    EXPECT_EQ(empty.inputValue, "");
    EXPECT_EQ(empty.theValueObject->text(), "");
    EXPECT_EQ(empty.theBackgroundObject->color(), platform::Color::White());

    const board::SingleCell& solid = game.Cell("1-3");
    // The solid mark stays in defaultValue, which is how the cell is known as solid; the saved Q
    // reaches neither the input value nor the text.
    EXPECT_EQ(solid.defaultValue, "#");
    EXPECT_EQ(solid.inputValue, "");
    EXPECT_EQ(solid.theValueObject->text(), "");
    EXPECT_EQ(solid.theBackgroundObject->color(), platform::Color::Black());
    EXPECT_FALSE(solid.theCornerTriangleObject->gameObject().activeSelf());
}

// In UTF-8 the letters Ä and É take two bytes and the arrow three, so this grid has 25 characters
// in 29 bytes. Cutting by bytes would put half of Ä into 1-2 and shift the cells after it.
TEST(BoardBuild, GridCharactersAreCodePoints) {
    BoardFixture game;
    game.Open(OnePuzzleXml("ÄBCDE" "ÉBCDE" "ABCDE" "ABCDE" "ABCD→", 5));
    EXPECT_EQ(game.Cell("1-1").defaultValue, "Ä");
    EXPECT_EQ(game.Cell("1-2").defaultValue, "B");
    EXPECT_EQ(game.Cell("5-5").defaultValue, "→");
}

TEST(BoardBuild, TwoCharacterSolidMarksNoCell) {
    BoardFixture game;
    std::string xml = OnePuzzleXml("##CDE" + std::string(20, 'A'), 5);
    // The 9 characters replaced are solid="#" with its quotes. If the attribute were not in the
    // text, find would return npos and replace would throw, so the test cannot pass on an
    // unchanged puzzle.
    xml.replace(xml.find("solid=\"#\""), 9, "solid=\"##\"");
    game.Open(xml);
    // "#" is a letter here, so 1-1 is the first letter cell: the board opens with it selected.
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-1"));
    EXPECT_EQ(game.Cell("1-1").theBackgroundObject->color(), game.Grid().selectedPrimary);
    // Getting number 1 shows that the numbering, too, takes 1-1 for a letter.
    EXPECT_EQ(game.Cell("1-1").cellNumeredWith, 1);
}

TEST(BoardBuild, FaultsEndTheStartAtTheirStepAndNameWhatWasWrong) {
    struct Case {
        const char* name;
        std::string xml;
        int index;
        size_t cellsBuilt;
        bool numbered;
        const char* logged;
    };
    const std::string good = OnePuzzleXml(OpenGrid(5), 5);
    std::string badSize = good;
    // As with the solid mark above, the count covers the whole attribute: size="5" is 8
    // characters.
    badSize.replace(badSize.find("size=\"5\""), 8, "size=\"lima\"");
    std::string badNumber = OnePuzzleXml(OpenGrid(5), 5, "T01", "", "satu");
    // The cell counts show how far the build got. A bad index or size stops it before the first
    // cell. Twelve letters fill two rows and two cells, and 3-3 is already in the list when its
    // character is found missing, hence 13. The puzzle's number is read only after the cells, so
    // all 25 exist by then.
    const Case cases[] = {
        {"index outside the list", good, 3, 0, false, "outside the loaded list"},
        {"size not a number", badSize, 0, 0, false, "grid size of puzzle 1 is not a decimal integer"},
        {"short grid", OnePuzzleXml(std::string(12, 'A'), 5), 0, 13, false, "ends at character 12, before cell 3-3"},
        {"number not a number", badNumber, 0, 25, false, "number of puzzle with tag \"T01\" is not a decimal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoardFixture game;
        game.Open(c.xml, c.index);
        // The last log line is printed to help when the expected text is absent; the empty check
        // is needed because back() on an empty list is undefined.
        EXPECT_TRUE(game.LoggedError(c.logged)) << (game.log.Lines().empty() ? "" : game.log.Lines().back().text);
        if (board::GridManager::Instance == nullptr) {
            FAIL() << "no board";
            continue;
        }
        EXPECT_EQ(game.Grid().currentPuzzleCells.size(), c.cellsBuilt);
        // Each of the four faults comes before the found words are recorded, so the list is
        // expected empty throughout.
        EXPECT_EQ(game.Grid().FoundPuzzles.empty(), !c.numbered);
        // The screen stays as far as it got and the app keeps running.
        game.app->Frame(1.0f / 60.0f);
    }
}

TEST(BoardBuild, CoinsLevelAndWinsComeFromTheStore) {
    BoardFixture game;
    game.store->SetInt("levelReached", 4);
    game.store->SetInt("keyOpen", 33);
    game.Open(OnePuzzleXml(OpenGrid(5), 5));
    EXPECT_EQ(game.Grid().levelReached, 4);
    EXPECT_EQ(game.Grid().keyOpen, 33);
    EXPECT_EQ(game.Grid().keyOpenText->text(), "33");
    EXPECT_EQ(game.Grid().gameWin, 1); // absent wins read as 0, which the board turns into 1
    // The logged 50 is not the saved balance of 33, which is the one shown; it equals the amount a
    // board shows when nothing is saved.
    EXPECT_TRUE(game.log.Contains(platform::LogLevel::Info, "keyOpen 50"));
    // The board wrote nothing of the player's progress it did not change (the game's own
    // reserved keys remember where the player is).
    size_t progress = 0;
    for (const auto& entry : game.store->Entries()) {
        progress += puzzle::IsReservedKey(entry.key) ? 0 : 1;
    }
    // The two entries are the level and the balance set above. Had the board saved its corrected
    // win count of 1, there would be three.
    EXPECT_EQ(progress, 2u);
}

TEST(BoardBuild, NoSavedBalanceShowsTheLibraryCoins) {
    BoardFixture game;
    game.Open(OnePuzzleXml(OpenGrid(5), 5));
    EXPECT_EQ(game.Grid().keyOpenText->text(), "50");
    // Showing the starting balance does not save it: the key stays absent until something changes
    // the coins.
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
}

} // namespace
