// What a screen reader hears of the board: the selected word, each letter with the word so far, a
// check's result and the completion, one text a frame, the weightiest of what an action caused.
#include "play_fixture.h"

namespace {

using play_test::PlayFixture;
using platform::Announcement;

class Heard : public ::testing::Test {
protected:
    void SetUp() override {
        game.App().SetAnnouncer(&announcer);
        game.OpenFile(play_test::RUMAH5);
    }
    PlayFixture game;
    platform::CapturingAnnouncer announcer;
};

TEST_F(Heard, ASelectionSaysNumberDirectionLengthLettersAndClue) {
    game.Fill("1-1", "R");
    game.Fill("1-3", "M");
    game.Fill("1-5", "H");
    game.Run("tap 2-1\ntap 1-2");
    EXPECT_EQ(announcer.Last(Announcement::Selection), "1 Mendatar, 5 huruf, R kosong M kosong H: Tempat tinggal");
    game.Run("tap 1-3\ntap AcrossToggle");
    EXPECT_EQ(announcer.Last(Announcement::Selection), "3 Menurun, 5 huruf, M kosong kosong kosong kosong: Lawan siang");
    // The alternate clue, once chosen, is the one said.
    game.Run("tap ClueToggle");
    EXPECT_EQ(announcer.Last(Announcement::Selection),
              "3 Menurun, 5 huruf, M kosong kosong kosong kosong: Waktu bintang terlihat");
}

TEST_F(Heard, ALetterSaysItselfAndTheWordNotTheCursorsMove) {
    game.Run("tap 1-1");
    announcer.said.clear();
    game.Run("key R");
    // The cursor moved on, which selects again: the letter is what is said, once.
    ASSERT_EQ(announcer.said.size(), 1u);
    EXPECT_EQ(announcer.said[0].kind, Announcement::Letter);
    EXPECT_EQ(announcer.said[0].text, "R. Kata: R kosong kosong kosong kosong");
}

TEST_F(Heard, ChecksSayTheirResult) {
    game.Run("tap 1-1\ntype RX\ntap 1-1\ntap HintButton\ntap HintCheckWordButton");
    EXPECT_EQ(announcer.Last(Announcement::Check), "Cek kata: 1 huruf salah, 3 kotak kosong");
    game.Run("tap CheckButton");
    EXPECT_EQ(announcer.Last(Announcement::Check), "Masih ada kotak yang kosong");
}

TEST_F(Heard, TheCompletionSaysTheSummary) {
    game.Run("tap 1-1\ntype RUMAH\ntap 3-1\ntap AcrossToggle\ntype KILAT\ntap 5-1\ntap AcrossToggle\ntype TAMAN\n"
             "tap 2-1\nkey A\ntap 4-1\nkey I\ntap 2-3\nkey A\ntap 4-3\nkey A\ntap 2-5\nkey U\ntap 4-5\nkey A\nwait 1");
    const std::string said = announcer.Last(Announcement::Completion);
    EXPECT_EQ(said.substr(0, 28), "Selamat! TTS selesai. Waktu ") << said;
    EXPECT_NE(said.find(" · Koin +10 · "), std::string::npos) << said;
}

} // namespace
