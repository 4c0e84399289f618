// The entry options: skip filled cells, on to the next word after a word's last letter, and a
// tap on the cursor cell that turns the direction.
#include "play_fixture.h"

namespace {

using play_test::PlayFixture;

std::string Dumps(PlayFixture& game) {
    game.out.str("");
    game.Run("dump board\ndump state\ndump store");
    // The banner's timing follows the frames run, not the entry.
    std::string dumps = game.out.str();
    const size_t ad = dumps.find("\nad=");
    dumps.erase(ad + 1, dumps.find('\n', ad + 1) - ad);
    return dumps;
}

constexpr const char* PLAY = "tap 1-1\ntype RUM\ntap 1-1\ntype RX\ntap 1-3\ntype MAHQ\nclear\nclear\n"
                             "tap 3-1\ntype KILATZ\ntap 1-1\ntap AcrossToggle\ntype RAKIT\n";

TEST(EntryOptions, OffTheyLeaveEntryExactlyAsItWas) {
    PlayFixture untouched;
    untouched.OpenFile(play_test::RUMAH5);
    untouched.Run(PLAY);
    // Both options on and off again: nothing of them remains in how letters go.
    PlayFixture toggled;
    toggled.OpenFile(play_test::RUMAH5);
    toggled.Run("tap OptionsButton\ntap SkipFilledToggle\ntap NextWordToggle\ntap SkipFilledToggle\n"
                "tap NextWordToggle\ntap OptionsCloseButton");
    EXPECT_FALSE(toggled.Grid().skipFilledCells);
    EXPECT_FALSE(toggled.Grid().nextWordAfterLast);
    toggled.Run(PLAY);
    std::string expected = Dumps(untouched);
    std::string actual = Dumps(toggled);
    // The stored options themselves are the one difference.
    const std::string options = "tts.entry.nextWord\tint\t0\ntts.entry.skipFilled\tint\t0\n";
    const size_t at = actual.find(options);
    ASSERT_NE(at, std::string::npos) << actual;
    actual.erase(at, options.size());
    EXPECT_EQ(actual, expected);
}

TEST(EntryOptions, SkipFilledAndNextWordMoveTheCursorAsChosen) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap OptionsButton\ntap SkipFilledToggle\ntap OptionsCloseButton");
    game.Fill("1-2", "U");
    game.Fill("1-3", "M");
    game.Run("tap 1-1\nkey R");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-4"));
    // A full word: the cursor goes on to the next cell as without the option.
    game.Run("type AH\ntap 1-2\nkey U");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("1-3"));

    game.Run("tap OptionsButton\ntap SkipFilledToggle\ntap NextWordToggle\ntap OptionsCloseButton");
    game.Run("tap 1-1\ntype RUMAH");
    // The next across word with a clue, on its first cell, still across.
    EXPECT_TRUE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Word(), "3-1,3-2,3-3,3-4,3-5");
    EXPECT_EQ(game.Grid().selectedCell, &game.Cell("3-1"));
    // After the last across word it wraps round to the first.
    game.Run("tap 5-1\ntap AcrossToggle\ntype TAMAN");
    EXPECT_TRUE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Word(), "1-1,1-2,1-3,1-4,1-5");
}

TEST(EntryOptions, TheChoiceIsKeptForTheNextGame) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    game.Run("tap OptionsButton\ntap NextWordToggle\ntap OptionsCloseButton");
    EXPECT_EQ(game.store->GetInt("tts.entry.nextWord"), 1);
    game.OpenFile(play_test::RUMAH5);
    EXPECT_TRUE(game.Grid().nextWordAfterLast);
    EXPECT_FALSE(game.Grid().skipFilledCells);
    EXPECT_TRUE(game.Grid().nextWordToggle->isOn());
}

TEST(EntryOptions, ATapOnTheCursorTurnsTheDirectionOnlyWhenThePlayerChoseIt) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    // Off, as the game starts: a tap on the cursor (1-3, an across cell) selects it across again.
    game.Run("tap 1-3\nwait 1\ntap 1-3");
    EXPECT_TRUE(game.Grid().acrossSelecion);
    game.Run("tap OptionsButton\ntap TapTurnsToggle\ntap OptionsCloseButton\nwait 1");
    EXPECT_EQ(game.store->GetInt("tts.entry.tapTurns"), 1);
    game.Run("tap 1-3");
    EXPECT_FALSE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Word(), "1-3,2-3,3-3,4-3,5-3");
    EXPECT_EQ(game.Grid().acrossSelectionToggle->isOn(), false);
    // A double tap on another cell selects it and turns once, not twice.
    game.Run("wait 1\ntap 3-5\ntap 3-5");
    EXPECT_FALSE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Word(), "1-5,2-5,3-5,4-5,5-5");
    // Kept for the next game.
    game.OpenFile(play_test::RUMAH5);
    EXPECT_TRUE(game.Grid().tapOnCursorTurns);
}

} // namespace
