// The clue lists: a tap on a clue selects its word in its direction, the selected clue is lit and
// kept in view, filled words are dimmed, the clue toggle switches the lists; and the word's
// direction and length beside the clue line.
#include <stdexcept>
#include "play_fixture.h"

#include "board/clue_list.h"
#include "screens/game_layout.h"
#include "screens/theme.h"

namespace {

using play_test::PlayFixture;
namespace theme = screens::theme;

const std::string BIG25 = std::string(TTS_FIXTURES_DIR) + "/big25.xml";

board::ClueListView& List(PlayFixture& game, bool across) {
    return *game.App().Find(across ? "AcrossClueList" : "DownClueList")->GetComponent<board::ClueListView>();
}

platform::Text& RowText(PlayFixture& game, const std::string& name) {
    platform::GameObject* row = game.App().Find(name);
    if (row == nullptr) {
        throw std::runtime_error("no row " + name + " shown");
    }
    return *row->Find("Label")->GetComponent<platform::Text>();
}

// The row of word `number` in a list, scrolled into view first (a phone's list shows a few rows).
platform::Text& ScrolledRowText(PlayFixture& game, bool across, int number) {
    board::ClueListView& list = List(game, across);
    for (size_t i = 0; i < list.Entries().size(); ++i) {
        if (list.Entries()[i].number == number) {
            list.ScrollTo(i);
        }
    }
    return RowText(game, std::string(across ? "clue-A-" : "clue-D-") + std::to_string(number));
}

TEST(ClueLists, ATapOnAClueSelectsItsWordInItsDirection) {
    // A phone held sideways (19.5:9) has room for the lists beside the board; an upright one not.
    for (const char* size : {"2532 1170", "1080 1920"}) {
        SCOPED_TRACE(size);
        PlayFixture game;
        game.Run(std::string("screen ") + size);
        game.OpenFile(play_test::RUMAH5);
        const bool beside = screens::GameScreenLayout::Instance->Current().clueListsBeside;
        EXPECT_EQ(beside, std::string(size) == "2532 1170");
        EXPECT_EQ(game.Shown("ClueListButton"), !beside);
        if (!beside) {
            EXPECT_FALSE(game.Shown("AcrossClueList"));
            game.Run("tap ClueListButton");
        }
        // Word 3 runs down from 1-3; a tap on that cell itself would go across.
        game.Run("tap clue-D-3");
        EXPECT_FALSE(game.Grid().acrossSelecion);
        EXPECT_FALSE(game.Grid().acrossSelectionToggle->isOn());
        EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-3"));
        EXPECT_EQ(game.Word(), "1-3,2-3,3-3,4-3,5-3");
        EXPECT_EQ(game.Clue(), "3. Lawan siang");
        EXPECT_EQ(game.Grid().wordInfoDisplay->text(), "Menurun · 5 huruf");
        // The portrait panel closes with the pick; the lit row is the picked clue.
        EXPECT_EQ(game.Shown("ClueListPanel"), false);
        if (!beside) {
            game.Run("tap ClueListButton");
        }
        EXPECT_EQ(RowText(game, "clue-D-3").color(), theme::CLUE_LIST_SELECTED_TEXT);
        EXPECT_EQ(RowText(game, "clue-A-1").color(), theme::CLUE_LIST_TEXT);
        game.Run("tap clue-A-9");
        EXPECT_TRUE(game.Grid().acrossSelecion);
        EXPECT_EQ(game.Word(), "3-1,3-2,3-3,3-4,3-5");
        EXPECT_EQ(game.Grid().wordInfoDisplay->text(), "Mendatar · 5 huruf");
        EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
    }
}

TEST(ClueLists, FilledWordsDimAndTheClueToggleSwitchesTheLists) {
    PlayFixture game;
    game.Run("screen 2532 1170");
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RUMA");
    EXPECT_EQ(RowText(game, "clue-D-1").color(), theme::CLUE_LIST_TEXT);
    game.Run("key X\ntap 3-1");
    // Word 1 across is full (right or wrong); down 1 now holds R only.
    EXPECT_EQ(RowText(game, "clue-A-1").color(), theme::CLUE_LIST_FILLED_TEXT);
    EXPECT_EQ(RowText(game, "clue-D-1").color(), theme::CLUE_LIST_SELECTED_TEXT);
    EXPECT_EQ(ScrolledRowText(game, true, 15).text(), "15. Kebun bunga");
    game.Run("tap ClueToggle");
    EXPECT_EQ(ScrolledRowText(game, true, 15).text(), "15. Tempat bermain di kota");
    // A clue with no alternate shows just its number.
    EXPECT_EQ(ScrolledRowText(game, false, 5).text(), "5. ");
}

TEST(ClueLists, TheSelectedClueIsKeptInViewOfALongList) {
    PlayFixture game;
    game.Run("screen 2532 1170");
    game.OpenFile(BIG25);
    board::ClueListView& across = List(game, true);
    ASSERT_GT(across.Entries().size(), across.VisibleRows());
    EXPECT_EQ(across.FirstShown(), 0u);
    // A word near the end: the list scrolls the least that shows its clue, at the bottom.
    const board::ClueListView::Entry& last = across.Entries().back();
    game.Run("tap " + last.start->gameObject().name);
    if (!game.Grid().acrossSelecion) {
        game.Run("tap AcrossToggle");
    }
    const int selected = across.SelectedEntry();
    ASSERT_GT(selected, static_cast<int>(across.VisibleRows()));
    EXPECT_EQ(across.FirstShown() + across.VisibleRows(), static_cast<size_t>(selected) + 1);
    EXPECT_TRUE(game.Shown(across.EntryName(across.Entries()[static_cast<size_t>(selected)])));
    // A drag back to the top, then a tap there selects that word.
    const auto rect = game.App().ScreenRectOf(*game.App().Find("AcrossClueList"));
    const int x = static_cast<int>((rect.left + rect.right) / 2);
    // The rows follow the finger: each drag down the list's height brings about that many rows back.
    const size_t before = across.FirstShown();
    game.Run("drag " + std::to_string(x) + " " + std::to_string(static_cast<int>(rect.top + 60)) + " " +
             std::to_string(x) + " " + std::to_string(static_cast<int>(rect.bottom - 10)) + " 10");
    EXPECT_LT(across.FirstShown(), before);
    EXPECT_GE(across.FirstShown() + across.VisibleRows() + 1, before);
    // A phone's list shows a few rows at a time: as many drags as it takes.
    for (int i = 0; i < 200 && across.FirstShown() > 0; ++i) {
        game.Run("drag " + std::to_string(x) + " " + std::to_string(static_cast<int>(rect.top + 60)) + " " +
                 std::to_string(x) + " " + std::to_string(static_cast<int>(rect.bottom - 10)) + " 10");
    }
    EXPECT_EQ(across.FirstShown(), 0u);
    game.Run("tap clue-A-1");
    EXPECT_EQ(game.Grid().selectedWordPuzzleIndex, 1);
    EXPECT_TRUE(game.Grid().acrossSelecion);
}

} // namespace
