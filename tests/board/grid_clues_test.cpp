// The clue line: number and clue by direction and clue type, alternate-use counting, the flash.
#include "play_fixture.h"

namespace {

using play_test::PlayFixture;

bool Flashing(PlayFixture& game) {
    return game.Keyboard().clueDisplay->gameObject().GetComponent<platform::Animator>()->GetBool("isClue");
}

TEST(Clues, LineShowsTheSelectedWordsClueForDirectionAndType) {
    PlayFixture game;
    game.OpenFile(play_test::RUMAH5);
    EXPECT_EQ(game.Clue(), "1. Tempat tinggal"); // the opening word's
    game.Run("tap 3-3");
    EXPECT_EQ(game.Clue(), "9. Cahaya di langit saat badai");
    game.Run("tap ClueToggle");
    EXPECT_EQ(game.Clue(), "9. Halilintar yang tampak");
    EXPECT_EQ(game.Grid().currentStatistics.altUsed, 1);
    game.Run("tap AcrossToggle");
    EXPECT_EQ(game.Clue(), "3. Waktu bintang terlihat");
    // HUTAN (down 5) has no alternate clue: only the number is left.
    game.Run("tap 2-5\ntap AcrossToggle");
    EXPECT_FALSE(game.Grid().acrossSelecion);
    EXPECT_EQ(game.Clue(), "5. ");
    // Word 7 (the single A at 2-3) has no clue in either direction.
    game.Run("tap ClueToggle\ntap 3-2\ntap AcrossToggle");
    game.Grid().OnSetSelectedCell(&game.Cell("2-3"));
    game.Grid().acrossSelecion = true;
    game.Grid().OnSetSelectedCell(&game.Cell("2-3"));
    EXPECT_EQ(game.Clue(), "7. ");
}

TEST(Clues, EverySwitchToAlternateCountsAndFlashesBriefly) {
    PlayFixture game;
    // Nothing selected (the board opens without its first selection): the line keeps its text,
    // the switch still counts and flashes.
    game.OpenFile(play_test::RUMAH5, 0, play_test::Opening::NothingSelected);
    game.Run("tap ClueToggle");
    EXPECT_EQ(game.Clue(), "");
    EXPECT_EQ(game.Grid().currentStatistics.altUsed, 1);
    EXPECT_TRUE(Flashing(game));
    game.Run("frames 2"); // 0.033 s
    EXPECT_TRUE(Flashing(game));
    game.Run("frames 2");
    EXPECT_FALSE(Flashing(game));
    game.Run("tap ClueToggle\ntap ClueToggle"); // primary, then alternate again
    EXPECT_EQ(game.Grid().currentStatistics.altUsed, 2);
    EXPECT_FALSE(game.Grid().originalClue);
    // Selecting never flashes.
    game.Run("wait 0.2\ntap 1-1\ntap 3-3");
    EXPECT_FALSE(Flashing(game));
    EXPECT_EQ(game.Clue(), "9. Halilintar yang tampak");
}

} // namespace
