// The deluxe view: grid tiles that open with the level, unlockable tiles that six completed grid
// puzzles each open, the unlocking animation, and a short deluxe file.
#include "library_fixture.h"

#include "library/deluxe_button.h"

namespace {

using library::PuzzleButton;
using library::PuzzleLibrary;
using library_test::LibraryFixture;

// Position of the deluxe magazine in the library, as OnLoadMagazineContent takes it.
constexpr int DELUXE = 3;

// A completed puzzle is a 1 stored under its tag. The gifts are given by tile index, 30 to 34,
// apart from the count of grid puzzles, so that a test can complete a gift without completing the
// grid before it.
std::unique_ptr<platform::SettingsStore> Store(int level, int completedGrid, std::vector<int> completedGifts = {}) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("levelReached", level);
    // Tags count from 1 and have at least two digits: index 8 gives X09, index 9 gives X10 and
    // index 30 gives X31.
    auto tag = [](int k) { return std::string("X") + (k < 9 ? "0" : "") + std::to_string(k + 1); };
    for (int k = 0; k < completedGrid; ++k) {
        store->SetInt(tag(k), 1);
    }
    for (const int gift : completedGifts) {
        store->SetInt(tag(gift), 1);
    }
    return store;
}

// Gives the indexes of the open gifts and checks each gift on the way. It needs all 35 tiles. A
// gift keeps isDeluxe even when open, while on a grid tile the flag goes with the lock.
std::vector<int> OpenGifts(LibraryFixture& game) {
    std::vector<int> open;
    for (int k = 30; k < 35; ++k) {
        if (!game.Tile(k).LockShown()) {
            EXPECT_TRUE(game.Tile(k).deluxeUnlocked->activeSelf()) << k;
            open.push_back(k);
        }
        EXPECT_TRUE(game.Tile(k).isDeluxe) << k;
    }
    return open;
}

TEST(Deluxe, GridTilesOpenAtTheirIndexPlusTwelve) {
    struct Case {
        int level;
        int open;
    };
    // Tile k is open once the level reaches k + 12: level 13 opens tiles 0 and 1, and level 41 is
    // the first to open tile 29, the last of the grid.
    for (const Case& c : {Case{1, 0}, Case{13, 2}, Case{41, 30}}) {
        LibraryFixture game(Store(c.level, 0));
        game.OpenLibrary();
        game.Library().OnLoadMagazineContent(DELUXE);
        ASSERT_EQ(game.Library().CurrentMagazine.size(), 35u);
        for (int k = 0; k < 30; ++k) {
            EXPECT_EQ(game.Tile(k).LockShown(), k >= c.open) << "level " << c.level << " tile " << k;
            EXPECT_EQ(game.Tile(k).isDeluxe, k >= c.open);
        }
        EXPECT_EQ(game.Tile(30).gameObject().Parent(), game.Library().deluxeUnlockablesParent);
        EXPECT_NEAR(game.Tile(31).gameObject().WorldPosition().x - game.Tile(30).gameObject().WorldPosition().x, 1.5f,
                    1e-4f);
    }
}

TEST(Deluxe, EverySixCompletedGridPuzzlesOpenOneGift) {
    {
        // Twelve completed puzzles divided by six open two gifts, the first two in order, although
        // at level 1 the whole grid is locked.
        LibraryFixture game(Store(1, 12));
        game.OpenLibrary();
        game.Library().OnLoadMagazineContent(DELUXE);
        EXPECT_EQ(OpenGifts(game), (std::vector<int>{30, 31}));
        EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "should unlock now2"));
    }
    {
        // Five count for none; a gift completed itself shows open, and does not count.
        LibraryFixture game(Store(1, 5, {33, 34}));
        game.OpenLibrary();
        game.Library().OnLoadMagazineContent(DELUXE);
        // Five divided by six gives no gift. If the two completed gifts counted, seven would open
        // tile 30 as well.
        EXPECT_EQ(OpenGifts(game), (std::vector<int>{33, 34}));
        EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "should unlock now0"));
    }
}

TEST(Deluxe, AnOpenGiftPlaysItsAnimationThenOpensTheDeluxeGame) {
    LibraryFixture game(Store(1, 6));
    // Six completed puzzles open the first gift, index 30, whose name counts from 1. Both lists
    // are scrolled first to bring the tapped tiles into view.
    game.Run("tap PlayButton\nscroll EntriesList -900 0\ntap mag-Istimewa\nscroll DeluxeList 0 -3000\ntap puzzle-31");
    EXPECT_EQ(game.Loader().puzzleToLoad, 30);
    EXPECT_TRUE(game.Library().deluxeButton->Playing());
    EXPECT_EQ(game.App().CurrentScreen(), "library");
    // A tap on a locked far tile while the gift unwraps neither points the loader at it nor opens it.
    game.Run("tap puzzle-30");
    EXPECT_EQ(game.Loader().puzzleToLoad, 30);
    EXPECT_FALSE(game.Shown("UnlockMenu"));
    // The screen changes only when the animation has ended, so the loader's index must hold until
    // then.
    game.Run("wait 0.6");
    EXPECT_EQ(game.App().CurrentScreen(), "InGame");
    EXPECT_EQ(game.Loader().puzzleToLoad, 30);
    EXPECT_EQ(*game.Loader().puzzles[30].tag, "X31");
}

TEST(Deluxe, LockedGiftsAndFarGridTilesSayWhatOpensThem) {
    LibraryFixture game(Store(13, 7));
    game.OpenLibrary();
    game.Library().OnLoadMagazineContent(DELUXE);
    game.Tile(31).OnLoadPuzzle();
    game.Library().OnClosedTileTapped(game.Tile(31));
    // Tile 31 is the second gift and needs 12 completed puzzles; 7 are done, so 5 are left.
    EXPECT_EQ(game.Message(), "Selesaikan 5 TTS Deluxe lagi untuk membuka hadiah ini.");
    EXPECT_FALSE(game.Shown("UnlockMenu"));
    // Tile 5 opens at level 5 + 12 = 17, too far from 13 to be bought. Tile 2 opens at 14, the
    // very next level, so it gets the unlock menu instead of a message.
    game.Library().OnClosedTileTapped(game.Tile(5));
    EXPECT_EQ(game.Message(), "TTS Deluxe ini terbuka di level 17. Level Anda sekarang 13.");
    EXPECT_FALSE(game.Shown("UnlockMenu"));
    game.Library().OnClosedTileTapped(game.Tile(2));
    EXPECT_TRUE(game.Shown("UnlockMenu"));
}

// Thirty completed puzzles earn five gifts, but 31 puzzles leave only one after the 30 grid tiles.
// The log still says 5, and the opening must stop at the last tile.
TEST(Deluxe, AShortFileFillsTheGridFirstAndOpensNoMoreGiftsThanThereAre) {
    LibraryFixture game(Store(41, 30));
    library_test::WriteFile(game.folder / "deluxe.xml", library_test::MagazineXml(library_test::Puzzles(31, "X")));
    game.OpenLibrary();
    game.Library().OnLoadMagazineContent(DELUXE);
    ASSERT_EQ(game.Library().CurrentMagazine.size(), 31u);
    EXPECT_EQ(game.Tile(30).place, PuzzleButton::Place::DeluxeUnlockable);
    EXPECT_FALSE(game.Tile(30).LockShown());
    EXPECT_TRUE(game.Logged(platform::LogLevel::Warning, "holds 31 puzzles, not 35"));
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "should unlock now5"));
}

} // namespace
