// Typing letters and the clear button: storing, colouring, advancing and walking back.
#include "play_fixture.h"

#include "puzzle/settings_keys.h"
#include "screens/theme.h"

namespace {

using play_test::PlayFixture;
namespace theme = screens::theme;

TEST(Entry, TypingStoresEachLetterAndAdvancesToTheWordsEnd) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RUMXH");
    EXPECT_EQ(game.Saved("1-4"), "X");
    EXPECT_EQ(game.Cell("1-4").theValueObject->text(), "X");
    // The last letter keeps the cursor on the last cell and the strip shows it at once.
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-5"));
    game.Run("dump state");
    EXPECT_NE(game.out.str().find("strip=RUMXH\n"), std::string::npos);
    // Typing over a letter replaces it.
    game.Run("tap 1-4\nkey A");
    EXPECT_EQ(game.Saved("1-4"), "A");
    EXPECT_EQ(game.Cell("1-4").inputValue, "A");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-5"));
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(Entry, LetterColourFollowsPenPencilAndErrorMarking) {
    struct Case {
        bool pen;
        bool displayErrorsOff;
        const char* letter; // the answer at 1-1 is R
        platform::Color colour;
        bool pencilMark;
    };
    for (const Case& c :
         {Case{false, true, "R", theme::PENCIL, true}, Case{true, true, "R", theme::PEN, false},
          Case{true, true, "Q", theme::PEN, false}, Case{false, false, "Q", theme::ERRORS, false},
          Case{true, false, "Q", theme::ERRORS, false}, Case{true, false, "R", theme::PEN, false},
          Case{false, false, "R", theme::PENCIL, true}}) {
        SCOPED_TRACE(std::string(c.pen ? "pen " : "pencil ") + (c.displayErrorsOff ? "" : "errors ") +
                     c.letter);
        PlayFixture game;
        game.OpenFile(play_test::RUMAH5);
        game.Grid().displayErrorsOff = c.displayErrorsOff;
        // The game opens in pen; the toggle switches to pencil.
        if (!c.pen) {
            game.Run("tap PenToggle");
        }
        EXPECT_EQ(game.Grid().penFont, c.pen);
        game.Run(std::string("tap 1-1\nkey ") + c.letter);
        EXPECT_EQ(game.Cell("1-1").theValueObject->color(), c.colour);
        EXPECT_EQ(game.Cell("1-1").isPencil, c.pencilMark);
    }
}

TEST(Entry, SwitchingPenAndPencilLeavesPlacedLettersAlone) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\nkey R\ntap PenToggle\nkey U\ntap PenToggle\nkey M");
    EXPECT_EQ(game.Cell("1-1").theValueObject->color(), theme::PEN);
    EXPECT_EQ(game.Cell("1-2").theValueObject->color(), theme::PENCIL);
    EXPECT_EQ(game.Cell("1-3").theValueObject->color(), theme::PEN);
}

TEST(Entry, KeysWithoutCursorOrOnAHintCellPlaceNothingButStillCheck) {
    PlayFixture game;
    // Keys with no cursor: the board opens without its first selection.
    game.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
    ASSERT_EQ(game.Grid().selectedCell, nullptr);
    game.Run("key R");
    for (const auto& entry : game.store->Entries()) {
        EXPECT_TRUE(puzzle::IsReservedKey(entry.key)) << entry.key;
    }
    EXPECT_EQ(game.CountLogged("cek complite"), 1);

    game.Run("tap 1-1");
    game.Cell("1-1").isHint = true;
    game.Run("key Q");
    EXPECT_EQ(game.Cell("1-1").inputValue, "");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-1"));
    EXPECT_EQ(game.CountLogged("cek complite"), 2);
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(Entry, ClearWalksBackEmptyingFromTheCursorToTheFirstCell) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RUMAH");
    // Cursor on 1-5: the first press empties it and steps back onto 1-4, which keeps its letter.
    game.Run("clear");
    EXPECT_EQ(game.Cell("1-5").inputValue, "");
    EXPECT_TRUE(game.store->HasKey("RUMAH05 ** 1-5"));
    EXPECT_EQ(game.Saved("1-5"), "");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-4"));
    EXPECT_EQ(game.Cell("1-4").inputValue, "A");
    game.Run("clear\nclear\nclear");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-1"));
    EXPECT_EQ(game.Cell("1-1").inputValue, "R");
    EXPECT_TRUE(game.Keyboard().canPressClearButton);
    // On the first cell: emptied, the cursor stays and the button turns off.
    game.Run("clear");
    EXPECT_EQ(game.Cell("1-1").inputValue, "");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-1"));
    EXPECT_FALSE(game.Keyboard().canPressClearButton);
    EXPECT_EQ(game.Keyboard().clearButton->sprite(), "clear-inactive");
    // A disabled button does nothing.
    game.Fill("1-1", "Z");
    game.Run("clear");
    EXPECT_EQ(game.Cell("1-1").inputValue, "Z");
    game.Run("dump state");
    EXPECT_NE(game.out.str().find("strip=.....\n"), std::string::npos);
}

TEST(Entry, PencilLettersComeBackInPencilAfterAReopeningOrARestart) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // R in ink, U and M in pencil; then M is inked over, U undone and redone, 1-4's A cleared.
    game.Run("tap 1-1\nkey R\ntap PenToggle\ntype UMA\ntap PenToggle\ntap 1-3\nkey M\n"
             "tap UndoButton\ntap UndoButton\ntap RedoButton\ntap 1-4\nclear");
    EXPECT_EQ(game.Cell("1-2").theValueObject->color(), theme::PENCIL);
    EXPECT_EQ(game.Cell("1-3").theValueObject->color(), theme::PENCIL);
    game.Run("tap 1-3\nkey M\ntap 1-5\ntap PenToggle\nkey H");
    // The marks live under the game's reserved prefix, beside the cell keys.
    EXPECT_EQ(game.store->GetInt("tts.pencil.RUMAH05 ** 1-2"), 1);
    EXPECT_EQ(game.store->GetInt("tts.pencil.RUMAH05 ** 1-3"), 0);
    EXPECT_FALSE(game.store->HasKey("tts.pencil.RUMAH05 ** 1-1"));
    auto expectLooks = [](PlayFixture& reopened) {
        EXPECT_EQ(reopened.Cell("1-1").theValueObject->color(), theme::PEN);
        EXPECT_EQ(reopened.Cell("1-2").theValueObject->color(), theme::PENCIL);
        EXPECT_TRUE(reopened.Cell("1-2").isPencil);
        EXPECT_EQ(reopened.Cell("1-3").theValueObject->color(), theme::PEN);
        EXPECT_EQ(reopened.Cell("1-4").inputValue, "");
        EXPECT_EQ(reopened.Cell("1-5").theValueObject->color(), theme::PENCIL);
    };
    game.OpenFile(play_test::RUMAH5);
    expectLooks(game);
    // A restart: the game ends, a new one opens on the same store.
    game.runner.reset();
    PlayFixture restarted(std::move(game.store));
    restarted.OpenFile(play_test::RUMAH5);
    expectLooks(restarted);
}

TEST(Entry, ClearedCellsStayEmptyAfterReopeningAndRestWhite) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // The cursor stands on the empty 1-3 after RU: three presses empty 1-3, 1-2 and 1-1.
    game.Run("tap 1-1\ntype RU\nclear\nclear\nclear");
    EXPECT_EQ(game.Saved("1-3"), "");
    EXPECT_TRUE(game.store->HasKey("RUMAH05 ** 1-3"));
    game.OpenFile(play_test::RUMAH5);
    EXPECT_EQ(game.Cell("1-1").inputValue, "");
    EXPECT_EQ(game.Cell("1-2").inputValue, "");
    // The board opens on 1-1's word; once the selection moves on, the cleared cells rest white.
    EXPECT_EQ(game.Cell("1-1").theBackgroundObject->color(), theme::SELECTED_PRIMARY);
    game.Run("tap 3-3");
    for (const char* cell : {"1-1", "1-2", "1-3"}) {
        EXPECT_EQ(game.Cell(cell).theBackgroundObject->color(), platform::Color::White()) << cell;
    }
}

TEST(Entry, OneCellWordKeepsTheClearStateItWasSelectedWith) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5, 1); // TAS / A#A / RAK
    game.Grid().OnSetSelectedCell(&game.Cell("2-3"));
    EXPECT_FALSE(game.Keyboard().canPressClearButton);
    game.Run("key A");
    EXPECT_EQ(game.Cell("2-3").inputValue, "A");
    EXPECT_FALSE(game.Keyboard().canPressClearButton);
}

} // namespace
