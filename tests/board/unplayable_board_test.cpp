// Boards that cannot be played: a grid text too short or empty, no letter cell, a size beyond the
// largest template. None of them completes, pays or stores a completion, and the screen says so.
#include "play_fixture.h"

#include "puzzle/xml_parser.h"

#include <string>

namespace {

using play_test::OnePuzzle;
using play_test::PlayFixture;

struct Unplayable {
    const char* name;
    std::string xml;
    const char* logged;
};

const Unplayable CASES[] = {
    {"short grid", OnePuzzle(std::string(12, 'A'), 5), "ends at character 12"},
    {"empty grid", OnePuzzle("", 5), "ends at character 0"},
    {"all solid", OnePuzzle(std::string(25, '#'), 5),
     "has no letter cell to play: every cell of its grid is solid"},
    {"26 by 26", OnePuzzle(std::string(26 * 26, 'A'), 26),
     "grid size 26 of puzzle 1 (tag \"T01\") is larger than"},
    {"huge size, short text", OnePuzzle("ABCDE", 2000000000), "grid size 2000000000 of puzzle 1"},
    {"size 1000", OnePuzzle(std::string(50, 'A'), 1000), "largest board this game draws (25×25)"},
};

TEST(UnplayableBoard, NeverCompletesNeverPaysAndSaysSoWithAWayBack) {
    for (const Unplayable& c : CASES) {
        SCOPED_TRACE(c.name);
        PlayFixture game;
        game.OpenXml(c.xml);
        ASSERT_NE(board::GridManager::Instance, nullptr);
        board::GridManager& grid = game.Grid();
        EXPECT_TRUE(game.Logged(platform::LogLevel::Error, c.logged) ||
                    game.Logged(platform::LogLevel::Warning, c.logged));
        EXPECT_FALSE(grid.IsPlayable());
        // A refused size builds nothing at all.
        EXPECT_LE(grid.currentPuzzleCells.size(), 25u);

        // Keys, the completion check and the completion itself, as every way to them would.
        grid.OnKeyboardInputValue("A");
        grid.OnCheckForCompletion();
        grid.OnComplete();
        game.Run("wait 1");
        EXPECT_FALSE(game.Shown("CompletionPanel"));
        EXPECT_FALSE(game.store->HasKey("T01"));
        EXPECT_FALSE(game.store->HasKey("keyOpen"));
        EXPECT_FALSE(game.store->HasKey("gameWin"));
        EXPECT_FALSE(game.store->HasKey("levelReached"));

        // The notice covers the board, and its button leads back to the library.
        EXPECT_TRUE(game.Shown("UnplayablePanel"));
        EXPECT_TRUE(game.Shown("UnplayableShade"));
        std::string why;
        EXPECT_FALSE(game.runner->Tap("1-1", why)) << "a cell of the broken board took a tap";
        game.Run("tap UnplayableLibraryButton");
        EXPECT_TRUE(puzzle::XMLParser::Instance->puzzles.empty());
        EXPECT_TRUE(game.App().CurrentScreen() == "library1" ||
                    game.Logged(platform::LogLevel::Error, "library1"));
    }
}

TEST(UnplayableBoard, AWholeBoardHidesTheNoticeAndTheLargestTemplateStillPlays) {
    PlayFixture game;
    game.OpenXml(OnePuzzle(std::string(25 * 25, 'A'), 25));
    EXPECT_TRUE(game.Grid().IsPlayable());
    EXPECT_EQ(game.Grid().currentPuzzleCells.size(), 625u);
    EXPECT_FALSE(game.Shown("UnplayablePanel"));
    // A word as wide as the board fills the word strip.
    game.Run("tap 1-1\nkey B");
    EXPECT_EQ(game.Grid().selectedWordCells.size(), 25u);
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

} // namespace
