// Undo and redo of letters typed and cleared; hints and checks are never undone.
#include "play_fixture.h"

namespace {

using play_test::PlayFixture;

TEST(UndoRedo, StepsBackAndForthAndStoresEachStepAtOnce) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    auto* undo = game.Grid().undoButton;
    auto* redo = game.Grid().redoButton;
    EXPECT_FALSE(undo->interactable);
    // The first clear finds 1-4 empty (no step) and steps back; the second empties 1-3.
    game.Run("tap 1-1\ntype RUX\nclear\nclear");
    EXPECT_EQ(game.Saved("1-3"), "");
    game.Run("tap UndoButton");
    EXPECT_EQ(game.Saved("1-3"), "X");
    EXPECT_EQ(game.Cell("1-3").theValueObject->text(), "X");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-3"));
    game.Run("tap UndoButton\ntap UndoButton");
    EXPECT_EQ(game.Saved("1-3"), "");
    EXPECT_EQ(game.Saved("1-2"), "");
    EXPECT_EQ(game.Cell("1-2").inputValue, "");
    EXPECT_EQ(game.Saved("1-1"), "R");
    EXPECT_TRUE(redo->interactable);
    game.Run("tap RedoButton");
    EXPECT_EQ(game.Saved("1-2"), "U");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-2"));
    // A new letter starts a new line of history: nothing is left to redo.
    game.Run("key A");
    EXPECT_EQ(game.Saved("1-2"), "A");
    game.Run("frames 1");
    EXPECT_FALSE(redo->interactable);
    game.Run("tap RedoButton");
    EXPECT_EQ(game.Saved("1-3"), "");
    EXPECT_EQ(game.Saved("1-2"), "A");
    // Undo all the way down, then the button rests.
    game.Run("tap UndoButton\ntap UndoButton\ntap UndoButton\nframes 1");
    EXPECT_EQ(game.Saved("1-1"), "");
    EXPECT_EQ(game.Saved("1-2"), "");
    EXPECT_FALSE(undo->interactable);
    EXPECT_FALSE(game.Logged(platform::LogLevel::Error, ""));
}

TEST(UndoRedo, AHintStaysAndItsCoinsStaySpent) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RQ\ntap 1-2");
    ASSERT_EQ(game.Grid().selectedCell, &game.Cell("1-2"));
    const int32_t before = game.Grid().keyOpen;
    game.Run("tap HintButton\ntap HintLetterButton");
    ASSERT_TRUE(game.Cell("1-2").isHint);
    EXPECT_EQ(game.Grid().keyOpen, before - 3);
    // The Q step is overtaken by the hint: undo passes it and takes back the R.
    game.Run("tap UndoButton");
    EXPECT_EQ(game.Saved("1-2"), "U");
    EXPECT_EQ(game.Cell("1-2").inputValue, "U");
    EXPECT_EQ(game.Saved("1-1"), "");
    EXPECT_EQ(game.Grid().keyOpen, before - 3);
    EXPECT_EQ(game.store->GetInt("keyOpen"), before - 3);
    // Redo brings the R back, never the Q over the hint.
    game.Run("tap RedoButton\ntap RedoButton");
    EXPECT_EQ(game.Saved("1-1"), "R");
    EXPECT_EQ(game.Saved("1-2"), "U");
    EXPECT_EQ(game.Grid().keyOpen, before - 3);
}

TEST(UndoRedo, TheHistoryEndsWithTheGameScreen) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap 1-1\ntype RU");
    game.OpenFile(play_test::RUMAH5);
    EXPECT_EQ(game.Saved("1-2"), "U");
    game.Run("frames 1\ntap UndoButton");
    EXPECT_FALSE(game.Grid().undoButton->interactable);
    EXPECT_EQ(game.Saved("1-2"), "U");
}

} // namespace
