// The info panel: its ten lines and the miniature tinted from the store.
#include "play_fixture.h"

#include "board/info_screen.h"
#include "screens/theme.h"

namespace {

using play_test::PlayFixture;

// Opens the info panel over boards in known states and checks the text of its ten lines and the
// colours, size and placement of the miniature. A refresh rewrites the lines from the current
// visit and builds a new miniature, so the text has to be read again after each refresh. The lines
// are numbered from 1 in the scene but from 0 in the returned vector, so index 8 is InfoLine9.
std::vector<std::string> Lines(PlayFixture& game) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 10; ++i) {
        lines.push_back(
            game.App().Find("InfoLine" + std::to_string(i))->GetComponent<platform::Text>()->text());
    }
    return lines;
}

board::EmptyGridRepresentation& Miniature(PlayFixture& game) {
    return *game.App().Find("InfoMiniature")->GetComponent<board::EmptyGridRepresentation>();
}

TEST(InfoScreen, FreshVisitShowsZerosAndABlankMiniature) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // The one second of waiting gives the time line a value other than zero, while the counters
    // stay at zero.
    game.Run("wait 1\ntap InfoButton");
    EXPECT_TRUE(game.Shown("InfoPanel"));
    const std::vector<std::string> expected = {
        "Puzzle 1",         "Percent Complete: 0%", "Time so far: 00:00:01", "Alt. Clues Used: 0",
        "Hints Used: 0",    "Complete Words: 0",    "Correct Words: 0",      "Incorrect Words: 0",
        "Correct Boxes: 0", "Incorrect Boxes: 0"};
    EXPECT_EQ(Lines(game), expected);
    const board::EmptyGridRepresentation& mini = Miniature(game);
    const platform::CellGrid& picture = *mini.picture;
    // Stops the test here if the picture has the wrong number of cells, because the colour checks
    // below index into it. Cells run row by row, so 2-2 on a board 5 wide is 1 * 5 + 1 = 6.
    ASSERT_EQ(picture.CellCount(), 25u);
    EXPECT_EQ(picture.side(), 5);
    EXPECT_EQ(picture.CellColor(6), platform::Color::Black()); // 2-2
    EXPECT_EQ(picture.CellColor(0), screens::theme::CELL_RESTING);
    EXPECT_FLOAT_EQ(mini.usedGridCellSize, mini.gameObject().size.x / 5);
    // The cells grow right and down from the miniature's top left corner, one pitch apart.
    const platform::GameObject& drawn = picture.gameObject();
    EXPECT_EQ(drawn.Parent(), &mini.gameObject());
    EXPECT_EQ(drawn.anchor, (platform::Vec2{0, 1}));
    EXPECT_EQ(drawn.pivot, (platform::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(drawn.size.x, 5 * mini.usedGridCellSize);
    EXPECT_FLOAT_EQ(drawn.size.y, 5 * mini.usedGridCellSize);
    // Board lookups never reach the miniature.
    EXPECT_EQ(game.Grid().CellNamed("2-2"), game.Grid().currentPuzzleCells[6]);
}

TEST(InfoScreen, LinesCountThisVisitAndTheMiniatureTintsStoredLetters) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // RUMAH right, a wrong letter at 3-1, one letter hint, one alternate switch.
    game.Run(
        "tap 1-1\ntype RUMAH\ntap 3-2\nkey X\ntap 5-2\ntap HintButton\ntap HintLetterButton\ntap ClueToggle");
    game.Run("tap InfoButton");
    const std::vector<std::string> lines = Lines(game);
    // The board has 25 cells, 4 of them solid, which leaves 21. Five typed letters, the X in 3-2
    // and the hint in 5-2 make 7, and 7 / 21 is shown as 33. Wrong letters count towards
    // completion.
    EXPECT_EQ(lines[1], "Percent Complete: 33%"); // 7 of 21
    EXPECT_EQ(lines[3], "Alt. Clues Used: 1");
    EXPECT_EQ(lines[4], "Hints Used: 1");
    // RUMAH and the one-letter down pieces U (1-2), A (1-4) and the revealed A (5-2).
    EXPECT_EQ(lines[6], "Correct Words: 4");
    // The five letters of RUMAH and the revealed cell are right. A hinted cell counts as a correct
    // box just like a typed one.
    EXPECT_EQ(lines[8], "Correct Boxes: 6");
    EXPECT_EQ(lines[9], "Incorrect Boxes: 1");
    const board::EmptyGridRepresentation& mini = Miniature(game);
    for (const char* filled : {"1-1", "1-5", "3-2", "5-2"}) {
        // Turns a cell name into its row-by-row index: 3-2 gives (3 - 1) * 5 + (2 - 1) = 11. It
        // reads one digit on each side of the dash, so it suits boards up to 9 wide.
        const size_t k = static_cast<size_t>((filled[0] - '1') * 5 + (filled[2] - '1'));
        EXPECT_EQ(mini.picture->CellColor(k), screens::theme::SELECTED_SECONDARY)
            << filled;
    }
    EXPECT_EQ(mini.picture->CellColor(10), screens::theme::CELL_RESTING); // 3-1
    // Closing rebuilds the panel too; only the newest miniature stays.
    game.Fill("3-3", "L");
    game.Run("tap InfoCloseButton");
    EXPECT_FALSE(game.Shown("InfoPanel"));
    // The earlier vector is a copy and still holds the old text, so the lines are fetched again.
    // The L put into 3-3 raises the count from 6 to 7.
    EXPECT_EQ(Lines(game)[8], "Correct Boxes: 7");
    EXPECT_EQ(mini.picture->CellCount(), 25u);
    game.Run("frames 1");
    // The children are counted only after a frame has run, when a single picture must be left.
    EXPECT_EQ(game.App().Find("InfoMiniature")->ChildCount(), 1u);
}

TEST(InfoScreen, MiniatureScaleFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float scale, pivotX;
    };
    // The three screens have height-to-width ratios of 2, 1.5 and 0.75. The tall one shrinks the
    // miniature slightly, and the landscape one shrinks it more and also moves the pivot to the
    // left.
    for (const Case& c :
         {Case{1080, 2160, 0.965f, 0.5f}, Case{1080, 1620, 1.0f, 0.5f}, Case{1440, 1080, 0.84f, 0.15f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        PlayFixture game;
        // The screen size is set before the puzzle opens, and each case gets its own game, so no
        // layout carries over from the case before.
        game.Run("screen " + std::to_string(c.width) + " " + std::to_string(c.height));
        game.OpenFile(play_test::RUMAH5);
        board::InfoScreen::Instance->OnUpdateTheInfoScreen();
        const platform::GameObject& node = Miniature(game).gameObject();
        EXPECT_EQ(node.localScale, (platform::Vec3{c.scale, c.scale, c.scale}));
        EXPECT_FLOAT_EQ(node.pivot.x, c.pivotX);
    }
}

TEST(InfoScreen, BadGridSizeStopsTheRefreshWithALoggedError) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // The size is held as text, so a word in place of a number only fails when the refresh tries
    // to use it. The error must quote the text, and the panel must still open.
    game.Grid().currentPuzzle.puzzleSize = "lima";
    game.Run("tap InfoButton");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "lima"));
    EXPECT_TRUE(game.Shown("InfoPanel"));
}

} // namespace
