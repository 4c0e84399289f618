// Puzzle tiles: the first magazine's locks by level, the completion mark, the grid miniature,
// and what a tap on a closed tile says or opens.
#include "library_fixture.h"

#include "platform/widgets.h"

namespace {

using library::PuzzleButton;
using library::PuzzleLibrary;
using library_test::LibraryFixture;

// Checks how saved settings shape a puzzle tile: levelReached decides the locks, an integer under
// the puzzle's tag the completion mark, and strings under tag and cell the tinted miniature cells.
// The store is filled before the fixture takes it, because tiles read it when a magazine is
// opened. Closed tiles are then tapped to see the message or the unlock menu, and an unlock is
// followed through to the next build. One test skips the library's list and builds tiles straight
// from the loader's puzzles.
std::unique_ptr<platform::SettingsStore> StoreAtLevel(int level) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("levelReached", level);
    return store;
}

TEST(Tiles, TheFirstMagazineOpensOnePuzzlePerLevel) {
    struct Case {
        int level;
        std::vector<int> locked;
    };
    // Tile k is locked while k is at least the level: level 5 opens tiles 0 to 4 and locks 5, 6
    // and 7, and level 8 opens all eight.
    for (const Case& c : {Case{1, {1, 2, 3, 4, 5, 6, 7}}, Case{5, {5, 6, 7}}, Case{8, {}}}) {
        LibraryFixture game(StoreAtLevel(c.level));
        game.OpenLibrary();
        game.Library().OnLoadMagazineContent(0);
        EXPECT_EQ(game.LockedTiles(), c.locked) << "level " << c.level;
        for (const int k : c.locked) {
            EXPECT_TRUE(game.Tile(k).isDeluxe);
        }
    }
}

TEST(Tiles, CompletedPuzzlesShowTheirMark) {
    auto store = StoreAtLevel(8);
    // The key is the bare tag, so F02 marks the second tile, index 1.
    store->SetInt("F02", 1);
    store->SetInt("F03", 2); // only 1 means completed
    LibraryFixture game(std::move(store));
    game.OpenLibrary();
    game.Library().OnLoadMagazineContent(0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(game.Tile(k).isCompleted, k == 1) << k;
        EXPECT_EQ(game.Tile(k).completedMark->activeSelf(), k == 1) << k;
    }
}

TEST(Tiles, TheMiniatureShowsSolidAndSavedCellsOnly) {
    auto store = StoreAtLevel(1);
    // Both numbers in the key count from 1, while the miniature's cells count from 0: 1-1 is cell
    // 0.
    store->SetString("F01 ** 1-1", "A");  // a letter cell with a saved letter
    store->SetString("F01 ** 1-2", "");   // an emptied cell
    store->SetString("F01 ** 1-4", "Q");  // a solid cell (0 + 3) stays black
    // Each key breaks the form in one way: a leading zero, a trailing blank, a missing number, a
    // number above 5 or below 1, no hyphen. A looser reading of keys would tint cells for some of
    // them.
    for (const char* notACell : {"F01 ** 02-1", "F01 ** 2-1 ", "F01 ** 2-", "F01 ** 6-1", "F01 ** 2-0", "F01 ** 21"}) {
        store->SetString(notACell, "Z"); // no cell of the 5 × 5 grid has such a key
    }
    LibraryFixture game(std::move(store));
    game.OpenLibrary();
    game.Library().OnLoadMagazineContent(0);
    PuzzleButton& tile = game.Tile(0);
    ASSERT_EQ(tile.preview->CellCount(), 25u);
    auto background = [&](int index) { return tile.preview->CellColor(static_cast<size_t>(index)); };
    EXPECT_EQ(background(0), tile.filledCell);
    EXPECT_EQ(background(1), platform::Color::White());
    EXPECT_EQ(background(3), platform::Color::Black());
    // Only 1-1 counts; the emptied cell, the solid cell and the six stray keys add nothing.
    EXPECT_EQ(tile.TintedCells(), 1);
    // The cells grow right and down from the tile's top left corner, one pitch apart.
    const platform::GameObject& picture = tile.preview->gameObject();
    EXPECT_EQ(picture.Parent(), &tile.gameObject());
    EXPECT_EQ(picture.anchor, (platform::Vec2{0, 1}));
    EXPECT_EQ(picture.pivot, (platform::Vec2{0, 1}));
    EXPECT_EQ(picture.localPosition.x, 0);
    EXPECT_EQ(picture.localPosition.y, 0);
    EXPECT_FLOAT_EQ(picture.size.x, 5 * tile.usedGridCellSize);
    // The lock overlay comes after the miniature, so it is drawn over it.
    EXPECT_EQ(tile.deluxeLocked->SiblingIndex(), static_cast<int>(tile.gameObject().ChildCount()) - 1);
}

TEST(Tiles, CellSideIsTheTileWidthOverTheGridSizeAndShortGridsStopThePreview) {
    LibraryFixture game;
    game.OpenLibrary();
    puzzle::XMLParser& loader = game.Loader();
    // The text is handed to the loader in memory, so these odd sizes need no file on disk.
    loader.xmlFile = platform::TextAsset{"odd.xml", library_test::MagazineXml({{"1", "W15", 15}, {"2", "Z0", 0}})};
    loader.BreakdownXML();
    // Puzzle 3's grid text is one cell short.
    loader.puzzles.push_back(loader.puzzles[0]);
    loader.puzzles[2].puzzleData->pop_back();

    auto build = [&](int k) -> PuzzleButton& {
        platform::GameObject& object = game.App().Instantiate(game.Library().puzzleSample, {});
        // A fixed width gives a round result: 300 over 15 cells is 20 for each.
        object.size.x = 300;
        auto& tile = *object.GetComponent<PuzzleButton>();
        tile.puzzleNumber = k;
        // The short grid makes the build stop with an error; Guard lets the test go on to look at
        // the half-built tile and the log.
        game.App().Guard("preview", [&] { tile.BuildToDisplay(); });
        return tile;
    };
    PuzzleButton& wide = build(0);
    EXPECT_FLOAT_EQ(wide.usedGridCellSize, 20.0f);
    EXPECT_EQ(wide.preview->CellCount(), 225u);
    EXPECT_FLOAT_EQ(wide.preview->gameObject().size.x / static_cast<float>(wide.preview->side()), 20.0f);
    EXPECT_EQ(build(1).preview->CellCount(), 0u);
    PuzzleButton& shortGrid = build(2);
    EXPECT_EQ(shortGrid.preview->CellCount(), 225u) << "the failing cell is made, then the preview stops";
    // A grid of side 15 has 225 cells, so the one missing at the end of the text is row 15, column
    // 15.
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "ends before preview cell 15-15"));
}

TEST(Tiles, ALockedTileRecordsItsPuzzleAndOnlyTheNextOneOffersTheUnlockMenu) {
    LibraryFixture game(StoreAtLevel(2));
    // At level 2 the tiles TTS-1 and TTS-2 are open. TTS-6 is not the next in line, so it only
    // gets the message.
    game.Run("tap PlayButton\ntap mag-Pertama\ntap TTS-6");
    EXPECT_EQ(game.App().CurrentScreen(), "library");
    // The tile is recorded although it is locked, because an unlock afterwards works on the
    // recorded puzzle.
    EXPECT_EQ(game.Loader().puzzleToLoad, 5);
    EXPECT_FALSE(game.Shown("UnlockMenu"));
    EXPECT_TRUE(game.Shown("LockMessage"));
    EXPECT_EQ(game.Message(), "Buka dulu TTS sebelumnya. TTS ini terbuka di level 6.");
    game.Run("wait 3");
    EXPECT_FALSE(game.Shown("LockMessage"));

    // The first locked tile at level 2, and so the one that offers the menu.
    game.Run("tap TTS-3");
    EXPECT_EQ(game.Loader().puzzleToLoad, 2);
    EXPECT_TRUE(game.Shown("UnlockMenu"));
    game.Run("tap UnlockCloseButton");
    EXPECT_FALSE(game.Shown("UnlockMenu"));
}

TEST(Tiles, AnUnlockOpensTheTappedTileForNowAndTheLevelDecidesAtTheNextBuild) {
    LibraryFixture game(StoreAtLevel(2));
    game.OpenLibrary();
    PuzzleLibrary& library = game.Library();
    library.OnLoadMagazineContent(0);
    // Called directly, since the menu is not offered for a tile this far ahead. The call records
    // puzzle 5, which the unlock below then opens.
    game.Tile(5).OnLoadPuzzle();
    library.MenuUnlockLevel(false);
    EXPECT_FALSE(game.Tile(5).LockShown());
    EXPECT_FALSE(game.Tile(5).isDeluxe);
    EXPECT_EQ(library.buttonNumber, 5);
    // An unlock raises the level by one, from 2 to 3, and not to the 6 that this tile needs. The
    // next build therefore opens tiles 0 to 2 and locks tile 5 again.
    EXPECT_EQ(library.levelReached, 3);
    EXPECT_EQ(game.store->GetInt("levelReached"), 3);
    library.OnLoadLibraryMagazinesList();
    library.OnLoadMagazineContent(0);
    EXPECT_EQ(game.LockedTiles(), (std::vector<int>{3, 4, 5, 6, 7}));
}

} // namespace
