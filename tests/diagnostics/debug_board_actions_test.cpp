// The debug menu's cheats on the board on show and on the saved data, pressed as a developer would.
#include "debug_fixture.h"

#include "puzzle/settings_keys.h"

namespace {

using debug_test::DebugFixture;
using debug_test::MINI5_TAG;

std::string Labels(DebugFixture& game) {
    std::string labels;
    for (const board::SingleCell* cell : game.Grid().currentPuzzleCells) {
        labels += cell->theValueObject->text().empty() ? std::string(".") : cell->theValueObject->text();
    }
    return labels;
}

TEST(DebugBoardActions, ShowHideAndClearChangeOnlyWhatTheBoardShows) {
    DebugFixture game;
    game.OpenWithMenu();
    game.Run("tap DebugButton\ntap 1-1\ntype KAP\ntap DebugButton");
    const std::string typed = Labels(game);
    EXPECT_EQ(typed, "KAP......................");

    game.Run("tap ShowAllWordsButton");
    EXPECT_EQ(Labels(game), "KAPALA#A#AMERAHA#I#AROTAN");
    EXPECT_EQ(game.Cell("1-4").inputValue, "");

    // Clear hides the letters and the hint marks but keeps the entries and what is stored.
    game.Cell("1-2").isHint = true;
    game.Cell("1-2").theCornerTriangleObject->gameObject().SetActive(true);
    game.Run("tap ClearAllCellsButton");
    EXPECT_EQ(Labels(game), std::string(25, '.'));
    EXPECT_FALSE(game.Cell("1-2").isHint);
    EXPECT_FALSE(game.Cell("1-2").theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_EQ(game.Cell("1-3").inputValue, "P");
    EXPECT_EQ(game.store->GetString(puzzle::CellKey(MINI5_TAG, "1-3")), "P");

    // Hide all brings the player's letters back.
    game.Run("tap HideAllWordsButton");
    EXPECT_EQ(Labels(game), typed);
}

TEST(DebugBoardActions, FillAllCompletesAsThePlayerWouldTheFirstTime) {
    DebugFixture game;
    game.store->SetInt(puzzle::KEY_LEVEL_REACHED, 1);
    game.OpenWithMenu();
    const int coins = game.Grid().keyOpen;
    game.Run("tap FillAllWordsButton\nwait 1");
    for (const board::SingleCell* cell : game.Grid().currentPuzzleCells) {
        const std::string& name = cell->gameObject().name;
        EXPECT_EQ(cell->inputValue, cell->defaultValue) << name;
        EXPECT_EQ(cell->isHint, !game.Grid().IsSolid(*cell)) << name;
        // Solid cells are stored too.
        EXPECT_EQ(game.store->GetString(puzzle::CellKey(MINI5_TAG, name)), cell->defaultValue) << name;
    }
    EXPECT_TRUE(game.Cell("1-1").theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_FALSE(game.Cell("2-2").theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "#"));
    // The completion ran with its first-time award, and hid the debug menu to show it.
    EXPECT_EQ(game.Grid().keyOpen, coins + 10);
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_LEVEL_REACHED), 2);
    EXPECT_EQ(game.store->GetInt(puzzle::CompletionKey(MINI5_TAG)), 1);
    EXPECT_TRUE(game.Shown("CompletionPanel"));
    EXPECT_FALSE(game.Shown("DebugMenu"));
}

TEST(DebugBoardActions, FillAllOnACompletedPuzzleReplaysWithoutTheAward) {
    DebugFixture game;
    game.store->SetInt(puzzle::KEY_LEVEL_REACHED, 3);
    game.store->SetInt(puzzle::KEY_GAME_WIN, 4);
    game.store->SetInt(puzzle::KEY_OPEN, 70);
    game.store->SetInt(puzzle::CompletionKey(MINI5_TAG), 1);
    game.OpenWithMenu();
    game.Run("wait 1");
    const int coins = game.Grid().keyOpen;
    game.Run("tap FillAllWordsButton\nwait 1");
    EXPECT_TRUE(game.Shown("CompletionPanel"));
    EXPECT_EQ(game.Grid().keyOpen, coins);
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_OPEN), 70);
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_LEVEL_REACHED), 3);
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_GAME_WIN), 4);
}

TEST(DebugBoardActions, WithNoBoardOnShowNothingHappens) {
    DebugFixture game;
    game.OpenWithMenu();
    diagnostics::DebugManager& debug = game.Debug();
    // The board's screen goes; the manager is held on as a screen without a board would hold it.
    game.App().Find("Board")->Destroy();
    game.Run("frames 1");
    ASSERT_EQ(board::GridManager::Instance, nullptr);
    const auto before = game.store->Entries().size();
    debug.OnShowAllWords();
    debug.OnHideAllWords();
    debug.OnClearAllCells();
    debug.OnFillAllWords();
    EXPECT_EQ(game.store->Entries().size(), before);
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(DebugBoardActions, DeleteSavesAsksFirstThenEmptiesTheStore) {
    DebugFixture game;
    game.store->SetInt(puzzle::KEY_LEVEL_REACHED, 5);
    game.OpenWithMenu();
    game.Run("tap DebugButton\ntap 1-1\ntype KA\ntap DebugButton");
    const int coins = game.Grid().keyOpen;
    platform::Text& caption = *game.Debug().deleteSavesLabel;
    const std::string resting = caption.text();

    game.Run("tap DeleteSavesButton");
    EXPECT_EQ(caption.text(), "Tekan lagi untuk menghapus semua simpanan");
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_LEVEL_REACHED), 5);
    // Closing the menu, or any other action, forgets the question.
    game.Run("tap DebugButton\ntap DebugButton");
    EXPECT_EQ(caption.text(), resting);
    game.Run("tap DeleteSavesButton\ntap HideAllWordsButton\ntap DeleteSavesButton");
    EXPECT_TRUE(game.Debug().DeleteSavesAsked());
    EXPECT_FALSE(game.store->Entries().empty());

    game.Run("tap DeleteSavesButton");
    EXPECT_EQ(caption.text(), resting);
    EXPECT_TRUE(game.store->Entries().empty());
    // What is on show keeps its values until it reads the store again.
    EXPECT_EQ(game.Grid().keyOpen, coins);
    EXPECT_EQ(game.Cell("1-2").inputValue, "A");
    // The board opened again starts from nothing.
    game.Run("puzzle " + debug_test::MINI5 + " 0");
    EXPECT_EQ(game.Grid().levelReached, 0);
    EXPECT_EQ(game.Cell("1-2").inputValue, "");
}

TEST(DebugBoardActions, DeleteSavesOnTheLibraryThenTheLibraryStartsANewPlayer) {
    DebugFixture game;
    game.store->SetInt(puzzle::KEY_LEVEL_REACHED, 7);
    game.store->SetInt(puzzle::KEY_OPEN, 12);
    game.Run("debug on\nload home\ntap PlayButton\ntap DebugButton\ntap DeleteSavesButton\ntap DeleteSavesButton");
    EXPECT_TRUE(game.store->Entries().empty());
    // The library opened again stores level 1 at once, as for a player who never played.
    game.Run("tap DebugButton\ntap HomeButton\ntap PlayButton");
    EXPECT_EQ(game.store->GetInt(puzzle::KEY_LEVEL_REACHED), 1);
    EXPECT_FALSE(game.store->HasKey(puzzle::KEY_OPEN));
    EXPECT_TRUE(game.Shown("DebugButton"));
}

} // namespace
