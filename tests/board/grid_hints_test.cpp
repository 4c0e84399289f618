// Coins on the game screen: hint prices and gates, the whole-puzzle check and the wrong letters.
#include "play_fixture.h"

#include "library/puzzle_library.h"
#include "screens/theme.h"

namespace {

using play_test::PlayFixture;

// Drives the game screen with scripted taps and direct calls, then compares cells, menus, log
// lines and the stored balance with the expected price of a hint or check. The balance lives in
// the settings store under keyOpen. A fixture given no store starts from the library's amount and
// the key stays absent until a balance is written, so tests use a missing key as the sign that
// nothing was charged. Tests that need an exact balance seed a memory store here and hand it to
// the fixture before the puzzle opens.
std::unique_ptr<platform::SettingsStore> StoreWithCoins(int coins) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("keyOpen", coins);
    return store;
}

TEST(Hints, BalanceComesFromTheStoreOrTheLibrarysCopy) {
    PlayFixture fresh;
    fresh.OpenFile(play_test::RUMAH5);
    EXPECT_EQ(fresh.Grid().keyOpen, library::PuzzleLibrary::coinsGame);
    EXPECT_EQ(fresh.Grid().keyOpenText->text(), std::to_string(library::PuzzleLibrary::coinsGame));
    // A negative balance is a valid stored state, since showing wrong letters can overdraw. It
    // must be displayed as it is, neither clamped to zero nor replaced by the starting amount.
    PlayFixture stored(StoreWithCoins(-3));
    stored.OpenFile(play_test::RUMAH5);
    EXPECT_EQ(stored.Grid().keyOpenText->text(), "-3");
}

TEST(Hints, MenuGatesFollowTheBalanceAndCoinsJustEarnedBuy) {
    struct Case {
        int coins;
        bool word, letter, check;
    };
    // The rows sit around the price limits: 6 coins still open the word hint and 5 do not, 4 open
    // the letter hint and 2 do not, 2 open the check and 1 does not.
    for (const Case& c : {Case{6, true, true, true}, Case{5, false, true, true}, Case{4, false, true, true},
                          Case{2, false, false, true}, Case{1, false, false, false}}) {
        SCOPED_TRACE(c.coins);
        PlayFixture game(StoreWithCoins(c.coins));
        game.OpenFile(play_test::RUMAH5);
        game.Run("tap HintButton");
        EXPECT_TRUE(game.Shown("HintMenu"));
        EXPECT_EQ(game.Grid().buttonWord->interactable, c.word);
        EXPECT_EQ(game.Grid().buttonLetter->interactable, c.letter);
        EXPECT_EQ(game.Grid().cekKesalahan->interactable, c.check);
        // A reward opens every gate its new balance allows, on the menu on show, and it buys.
        game.Grid().RewardCoint();
        // The menu has not been closed since the gates were first read, so these lines fail if the
        // reward changes the balance without refreshing the buttons already on show.
        EXPECT_TRUE(game.Grid().buttonWord->interactable);
        EXPECT_TRUE(game.Grid().buttonLetter->interactable);
        EXPECT_TRUE(game.Grid().cekKesalahan->interactable);
        game.Run("tap HintCloseButton\ntap 1-2\ntap HintButton\ntap HintLetterButton");
        EXPECT_EQ(game.Cell("1-2").inputValue, "U");
        // The reward adds 20 and the letter hint takes 3, so a start of 1 coin ends at 18. Reading
        // the store rather than the grid shows that both changes were saved.
        EXPECT_EQ(game.store->GetInt("keyOpen"), c.coins + 20 - 3);
    }
}

// Five coins are one short of the word price. The tap must leave the cell, the balance and the
// open menu untouched, whereas a hint that goes through closes the menu.
TEST(Hints, DisabledHintButtonDoesNothing) {
    PlayFixture game(StoreWithCoins(5));
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntap HintButton\ntap HintWordButton");
    EXPECT_EQ(game.Cell("1-1").inputValue, "");
    EXPECT_EQ(game.store->GetInt("keyOpen"), 5);
    EXPECT_TRUE(game.Shown("HintMenu"));
}

TEST(Hints, LetterHintRevealsTheCursorCellForThreeCoinsOnce) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-2\ntap HintButton\ntap HintLetterButton");
    const board::SingleCell& cell = game.Cell("1-2");
    EXPECT_EQ(cell.inputValue, "U");
    EXPECT_TRUE(cell.isHint);
    EXPECT_TRUE(cell.theCornerTriangleObject->gameObject().activeSelf());
    EXPECT_EQ(game.Saved("1-2"), "U");
    // The fixture had no stored balance, so the 3 coins come off the starting 50, and this
    // purchase writes the key for the first time.
    EXPECT_EQ(game.store->GetInt("keyOpen"), 47);
    EXPECT_EQ(game.Grid().currentStatistics.hintUsed, 1);
    EXPECT_FALSE(game.Shown("HintMenu"));
    // Typing into a revealed cell is refused.
    game.Run("key Q");
    EXPECT_EQ(cell.inputValue, "U");
    // Again on the same cell: logged, not charged.
    game.Run("tap HintButton\ntap HintLetterButton");
    EXPECT_EQ(game.CountLogged("sudah di isi"), 1);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 47);
    EXPECT_EQ(game.Grid().currentStatistics.hintUsed, 1);
}

// Repainting the word in the secondary colour leaves the selected cell itself alone, yet the hint
// then finds nothing to reveal. The letter hint therefore depends on the cell colours, and a
// change to the selection palette or to the painting order can break it.
TEST(Hints, LetterHintFindsNoCursorAfterTheCompletionColours) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-2");
    for (board::SingleCell* cell : game.Grid().selectedWordCells) {
        cell->theBackgroundObject->SetColor(screens::theme::SELECTED_SECONDARY);
    }
    game.Run("tap HintButton\ntap HintLetterButton");
    EXPECT_EQ(game.Cell("1-2").inputValue, "");
    // The missing key shows that no balance was written, although the menu still closes as it does
    // after a purchase.
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
    EXPECT_FALSE(game.Shown("HintMenu"));
}

// The letter hint on 1-2 runs first so that the word hint meets a cell that is already revealed.
// That cell is logged and passed over while the other four are filled and saved.
TEST(Hints, WordHintRevealsTheRestInPenForSixCoins) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-2\ntap HintButton\ntap HintLetterButton\ntap HintButton\ntap HintWordButton");
    for (const char* name : {"1-1", "1-2", "1-3", "1-4", "1-5"}) {
        EXPECT_TRUE(game.Cell(name).isHint) << name;
        EXPECT_EQ(game.Saved(name), game.Cell(name).defaultValue) << name;
    }
    EXPECT_EQ(game.Cell("1-1").theValueObject->color(), screens::theme::PEN);
    EXPECT_EQ(game.CountLogged("Sudah bantuan"), 1);
    EXPECT_EQ(game.store->GetInt("keyOpen"), 50 - 3 - 6);
    // The count goes up once for each hint bought, not for each cell revealed: one letter hint and
    // one word hint make 2, though five cells changed.
    EXPECT_EQ(game.Grid().currentStatistics.hintUsed, 2);
    // Every cell revealed already: the full price all the same.
    game.Run("tap HintButton\ntap HintWordButton");
    EXPECT_EQ(game.store->GetInt("keyOpen"), 50 - 3 - 12);
    game.Run("dump state");
    EXPECT_NE(game.out.str().find("strip=RUMAH\n"), std::string::npos);
}

TEST(Hints, HintsWithNothingSelectedChargeNothing) {
    PlayFixture game;
    // The game opens on a word; these hints are about a board with nothing selected.
    game.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
    ASSERT_EQ(game.Grid().selectedCell, nullptr);
    // Both handlers are called directly, past the menu and its gates, so the handlers themselves
    // have to cope with an empty selection.
    game.Grid().OnGiveHintLetter();
    game.Grid().OnGiveHintWord();
    EXPECT_FALSE(game.store->HasKey("keyOpen"));
}

TEST(Hints, WholePuzzleCheckHasThreeOutcomes) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5, 1); // TAS / A#A / RAK
    platform::Text& result = *game.App().Find("CheckResultLabel")->GetComponent<platform::Text>();
    // The label's initial text is kept because the empty-board outcome must leave it alone, and
    // only a comparison with this copy can show that.
    const std::string configured = result.text();
    // Empty cells only: the menu opens without its first object; the label keeps its text.
    game.Run("tap CheckButton");
    EXPECT_TRUE(game.Shown("CheckMenu"));
    EXPECT_FALSE(game.Shown("ShowWrongLettersButton"));
    EXPECT_EQ(result.text(), configured);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "masih ada jawaban yang kosong"));
    // A wrong letter in row 1 before an empty cell: the label is written, the first object hidden.
    game.Run("tap CheckCloseButton");
    game.Fill("1-1", "X");
    game.Run("tap CheckButton");
    EXPECT_FALSE(game.Shown("ShowWrongLettersButton"));
    EXPECT_EQ(result.text(), "Masih Ada Jawaban Yang Salah");
    // No empty cell, one wrong: the menu opens with its first object.
    const std::string solution = "TASA#ARAK";
    // The loop starts at 1 so that the wrong X in 1-1 survives. Index 4 is the solid centre of the
    // 3 by 3 board and takes no letter.
    for (size_t k = 1; k < 9; ++k) {
        if (solution[k] != '#') {
            game.Fill(game.Grid().currentPuzzleCells[k]->gameObject().name, solution.substr(k, 1));
        }
    }
    game.Run("tap CheckCloseButton\ntap CheckButton");
    EXPECT_TRUE(game.Shown("ShowWrongLettersButton"));
    // A full board with a mistake must not start the completion sequence. The running coroutine is
    // what separates this outcome from the solved one below.
    EXPECT_FALSE(game.Grid().HasRunningCoroutines());
    // Every letter right: the completion sequence plays.
    game.Run("tap CheckCloseButton");
    game.Fill("1-1", "T");
    game.Run("tap CheckButton");
    EXPECT_TRUE(game.Grid().HasRunningCoroutines());
}

TEST(Hints, WrongLetterDisplayChargesEightPerCellAndMayGoNegative) {
    PlayFixture game(StoreWithCoins(10));
    game.OpenFile(play_test::RUMAH5, 1);
    // Against the solution TASA#ARAK the differences are at indexes 0, 5 and 8, which are cells
    // 1-1, 2-3 and 3-3.
    const std::string entries = "XASA#YRAZ"; // three wrong letters
    for (size_t k = 0; k < 9; ++k) {
        if (entries[k] != '#') {
            game.Fill(game.Grid().currentPuzzleCells[k]->gameObject().name, entries.substr(k, 1));
        }
    }
    // The button sits in the menu's first object, shown when wrong letters remain.
    game.Run("tap CheckButton\ntap ShowWrongLettersButton");
    for (const char* wrong : {"1-1", "2-3", "3-3"}) {
        EXPECT_EQ(game.Cell(wrong).theValueObject->color(), screens::theme::ERRORS) << wrong;
    }
    EXPECT_NE(game.Cell("1-2").theValueObject->color(), screens::theme::ERRORS);
    // Three wrong cells at 8 coins make 24, and 10 - 24 = -14. The charge is not refused or capped
    // when the balance is too small.
    EXPECT_EQ(game.store->GetInt("keyOpen"), -14);
    EXPECT_EQ(game.Grid().keyOpenText->text(), "-14");
    EXPECT_FALSE(game.Shown("CheckMenu"));
}

TEST(Hints, WrongLetterDisplayOnARightBoardDoesNothing) {
    PlayFixture game(StoreWithCoins(10));
    game.OpenFile(play_test::RUMAH5, 1);
    // The menu is opened before the board is filled, so finding it still open at the end shows
    // that the call returned before its usual closing step as well as before the charge.
    game.Grid().OnHintCekTTSDisplay(true);
    const std::string solution = "TASA#ARAK";
    for (size_t k = 0; k < 9; ++k) {
        if (solution[k] != '#') {
            game.Fill(game.Grid().currentPuzzleCells[k]->gameObject().name, solution.substr(k, 1));
        }
    }
    game.Grid().TampilkanKataSalah();
    EXPECT_EQ(game.store->GetInt("keyOpen"), 10);
    EXPECT_TRUE(game.Shown("CheckMenu"));
}

} // namespace
