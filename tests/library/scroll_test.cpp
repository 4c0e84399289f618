// Scrolling lists: a drag moves the list within its content and never taps what it started on;
// the wheel steps it; a rebuilt shorter list keeps its scroll inside.
#include "library_fixture.h"

#include "library/scroll_list.h"

namespace {

using library_test::LibraryFixture;

std::unique_ptr<platform::SettingsStore> OpenStore() {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("levelReached", 30);
    return store;
}

TEST(Scroll, ADragStartingOnATileScrollsAndOpensNothing) {
    LibraryFixture game(OpenStore());
    game.Run("tap PlayButton\nscroll EntriesList -900 0\ntap mag-Istimewa");
    library::ScrollList& list = *game.Library().deluxeList;
    EXPECT_FLOAT_EQ(list.Offset(), 0);
    game.Run("scroll DeluxeList 0 -400");
    EXPECT_GT(list.Offset(), 0);
    EXPECT_EQ(game.App().CurrentScreen(), "library");
    // Far past the end: it stops at the last row.
    game.Run("scroll DeluxeList 0 -20000");
    EXPECT_FLOAT_EQ(list.Offset(), list.MaxOffset());
    EXPECT_GT(list.MaxOffset(), 10.0f);
    game.Run("scroll DeluxeList 0 40000");
    EXPECT_FLOAT_EQ(list.Offset(), 0);
    // The gifts' strip scrolls sideways when the window is narrower than its five tiles.
    game.Run("scroll DeluxeList 0 -20000");
    game.Run("scroll DeluxeUnlockablesList -600 0");
    EXPECT_GT(game.Library().deluxeUnlockablesList->Offset(), 0);
    EXPECT_FLOAT_EQ(list.Offset(), list.MaxOffset());
}

TEST(Scroll, TheWheelStepsTheListUnderThePointer) {
    LibraryFixture game(OpenStore());
    library_test::WriteFile(game.folder / "first.xml", library_test::MagazineXml(library_test::Puzzles(30, "F")));
    game.Run("tap PlayButton\ntap mag-Pertama");
    library::ScrollList& list = *game.Library().magazineTilesList;
    ASSERT_GT(list.MaxOffset(), 2 * list.wheelStep);
    platform::Input& input = game.App().GetInput();
    input.QueueZoom(-2, {540, 1200});
    game.Run("frames 1");
    EXPECT_NEAR(list.Offset(), 2 * list.wheelStep, 1e-4f);
    // Over the bars, the wheel leaves the list alone.
    input.QueueZoom(1, {540, 20});
    game.Run("frames 1");
    EXPECT_NEAR(list.Offset(), 2 * list.wheelStep, 1e-4f);
    input.QueueZoom(5, {540, 1200});
    game.Run("frames 1");
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

TEST(Scroll, AShorterListKeepsItsScrollInside) {
    LibraryFixture game(OpenStore());
    library_test::WriteFile(game.folder / "first.xml", library_test::MagazineXml(library_test::Puzzles(30, "F")));
    game.Run("tap PlayButton\ntap mag-Pertama\nscroll TilesList 0 -3000");
    library::ScrollList& list = *game.Library().magazineTilesList;
    EXPECT_GT(list.Offset(), 0);
    game.Run("tap EntriesBackButton\ntap mag-Kedua");
    game.Run("frames 1");
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

} // namespace
