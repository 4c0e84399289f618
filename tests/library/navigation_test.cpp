// Navigation through the library: the row of entries, stacks and their members, the tile lists,
// the ways back and home, and what faults of the design or the files do.
#include "library_fixture.h"

#include "platform/widgets.h"

namespace {

using library::PuzzleLibrary;
using library_test::LibraryFixture;

// Moves through the library's views and checks where each step lands, by tapping through scripts
// or by calling the library's handlers directly. OnLoadMagazineContent takes an entry's place in
// the catalogue; if that entry is a stack, OnLoadPuzzlesWithinMagazine then takes the stack's
// place and the member's. Opening a list fills two things that must agree, the loader's parsed
// puzzles and the tiles in CurrentMagazine, and the ways back must empty them. The later tests
// pass indices out of range and damaged files, and check the log and the view that remains.
TEST(Navigation, ScriptsStartOnHomeAndPlayOpensTheEntriesInCatalogueOrder) {
    LibraryFixture game;
    // A wide screen has room for the one row.
    game.Run("screen 1920 1080\ntap PlayButton");
    EXPECT_EQ(game.App().CurrentScreen(), "library");
    EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Entries);
    std::vector<std::string> names;
    // Far to the left of the row, so the first entry passes the comparison too.
    float lastX = -1e9f;
    for (const char* name : {"mag-Pertama", "mag-Kedua", "mag-Tumpukan", "mag-Istimewa"}) {
        library::MagazineUnit* unit = game.Unit(name);
        // Stops the test here, because the unit is dereferenced in the following checks.
        ASSERT_NE(unit, nullptr) << name;
        EXPECT_EQ(unit->indexedWith, static_cast<int>(names.size()));
        // One row, rightwards, the unit's width and 25 apart.
        const platform::GameObject& object = unit->gameObject();
        EXPECT_FLOAT_EQ(object.localPosition.x,
                        (object.size.x + PuzzleLibrary::SPACE_BETWEEN_MAGAZINES_X) * static_cast<float>(names.size()));
        EXPECT_GT(object.WorldPosition().x, lastX);
        lastX = object.WorldPosition().x;
        // Added last, because names.size() serves as the expected index in the checks above: the
        // third entry expects index 2 and a position two steps from the start.
        names.push_back(name);
    }
    // The store holds no level here, so the game counts as level 1 and the entry marked locked in
    // the catalogue stays shut.
    EXPECT_FALSE(game.Unit("mag-Kedua")->Pressable());
    EXPECT_TRUE(game.Unit("mag-Pertama")->Pressable());
}

TEST(Navigation, APortraitPhoneShowsEveryEntryAtOnceInTwoColumns) {
    for (const auto& [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
        LibraryFixture game;
        game.Run("screen " + std::to_string(width) + " " + std::to_string(height) + "\ntap PlayButton");
        const char* names[] = {"mag-Pertama", "mag-Kedua", "mag-Tumpukan", "mag-Istimewa"};
        for (int k = 0; k < 4; ++k) {
            const platform::GameObject& unit = game.Unit(names[k])->gameObject();
            // Screen rectangles measure downwards from the top edge, while world positions grow
            // upwards; that is why the lower row is expected to have the smaller y further down.
            const auto box = game.App().ScreenRectOf(unit);
            EXPECT_GE(box.left, 0) << names[k];
            EXPECT_LE(box.right, width) << names[k];
            EXPECT_GE(box.top, 0) << names[k];
            EXPECT_LE(box.bottom, height) << names[k];
            // Two a row, left then right, rows going down.
            const platform::GameObject& first = game.Unit(names[k % 2 == 0 ? k : k - 1])->gameObject();
            if (k % 2 == 1) {
                EXPECT_FLOAT_EQ(unit.WorldPosition().y, first.WorldPosition().y);
                EXPECT_GT(unit.WorldPosition().x, first.WorldPosition().x);
            }
        }
        EXPECT_LT(game.Unit("mag-Tumpukan")->gameObject().WorldPosition().y,
                  game.Unit("mag-Pertama")->gameObject().WorldPosition().y);
        // A locked entry says what opens it.
        game.Run("tap mag-Kedua");
        EXPECT_EQ(game.Message(), "Kedua terbuka di level 13. Level Anda sekarang 1.");
        EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Entries);
    }
}

TEST(Navigation, TileIndicesFollowTheFileNotTheNumbers) {
    auto store = platform::MakeMemorySettingsStore();
    store->SetInt("levelReached", 13); // the second entry is open from level 13
    LibraryFixture game(std::move(store));
    game.OpenLibrary();
    // Entries count from 0, so 1 is the second magazine, whose three puzzles are numbered 5, 6 and
    // 7.
    game.Library().OnLoadMagazineContent(1);
    ASSERT_EQ(game.Library().CurrentMagazine.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // The tile keeps its place in the file, while its label comes from the number attribute:
        // tile 0 reads TTS 5. The object's name has a hyphen for the space, and this is the name
        // that tap lines use.
        EXPECT_EQ(game.Tile(k).puzzleNumber, k);
        EXPECT_EQ(game.Tile(k).number, "TTS " + std::to_string(5 + k));
        EXPECT_EQ(game.Tile(k).gameObject().name, "TTS-" + std::to_string(5 + k));
        EXPECT_EQ(game.Tile(k).name, "Uji " + std::to_string(5 + k));
        EXPECT_FALSE(game.Tile(k).isDeluxe); // only the first magazine locks
    }
}

TEST(Navigation, SecondEntryOpensFromLevelThirteen) {
    // The two sides of the limit: 12 still keeps the entry shut, 13 is the first level that opens
    // it.
    for (const int level : {12, 13}) {
        auto store = platform::MakeMemorySettingsStore();
        store->SetInt("levelReached", level);
        LibraryFixture game(std::move(store));
        game.OpenLibrary();
        EXPECT_EQ(game.Unit("mag-Kedua")->Pressable(), level >= 13) << "level " << level;
        // A locked unit's button does nothing.
        game.Run("tap mag-Kedua");
        EXPECT_EQ(game.Library().CurrentView(),
                  level >= 13 ? PuzzleLibrary::View::Magazine : PuzzleLibrary::View::Entries);
    }
}

TEST(Navigation, AStackOfFourShowsThreeThenOneAndOpensTheFourthMembersFile) {
    LibraryFixture game;
    game.OpenLibrary();
    game.Library().OnLoadMagazineContent(2);
    EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Stack);
    ASSERT_EQ(game.Library().CurrentStackContent.size(), 4u);
    const platform::Vec3 origin = game.Library().stacksParent->WorldPosition();
    for (int k = 0; k < 4; ++k) {
        const platform::GameObject& unit = *game.Library().CurrentStackContent[static_cast<size_t>(k)];
        // Three members a row, 1.5 apart both ways. Member 3 has column 0 and row 1, so it sits at
        // x 0 and y -1.5 from the parent.
        EXPECT_NEAR(unit.WorldPosition().x - origin.x, 1.5f * static_cast<float>(k % 3), 1e-4f);
        EXPECT_NEAR(unit.WorldPosition().y - origin.y, -1.5f * static_cast<float>(k / 3), 1e-4f);
        const auto* member = unit.GetComponent<library::MagazineUnit>();
        EXPECT_TRUE(member->isStackElement);
        // stackIndex is the stack's own place in the catalogue, indexedWith the member's place
        // within the stack; opening a member takes both.
        EXPECT_EQ(member->stackIndex, 2);
        EXPECT_EQ(member->indexedWith, k);
    }
    EXPECT_EQ(game.Library().CurrentStackContent[3]->name, "stMag-Anggota D");
    // The first member has a cover colour of its own in the catalogue, and its logo must take that
    // one, not the stack's.
    EXPECT_EQ(game.Library().CurrentStackContent[0]->GetComponent<library::MagazineUnit>()->logoSprite.color,
              (platform::Color{0x2E / 255.0f, 0x8B / 255.0f, 0x57 / 255.0f, 1}));

    // Opening the stack again shows four units, not eight.
    game.Library().OnLoadLibraryMagazinesList();
    game.Library().OnLoadMagazineContent(2);
    // Lets a frame pass before counting, so that a removal put off until the end of a frame is
    // done by then.
    game.Run("frames 1");
    std::vector<library::MagazineUnit*> units;
    game.Library().stacksParent->GetComponentsInChildren<library::MagazineUnit>(units);
    EXPECT_EQ(units.size(), 4u);

    game.Run("tap stMag-Anggota D");
    EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Member);
    // Member 3 stands first in the second row. Were its column used as the index, member-a.xml
    // would be loaded instead.
    EXPECT_EQ(game.Loader().xmlFile->name, (game.folder / "member-d.xml").string());
    ASSERT_EQ(game.Library().CurrentMagazine.size(), 7u);
    // Tiles of a stack member are labelled and named differently from those of a magazine, so
    // scripts tap puzzle-7 here and TTS-7 there.
    EXPECT_EQ(game.Tile(6).number, "Puzzle 7");
    EXPECT_EQ(game.Tile(6).gameObject().name, "puzzle-7");
}

TEST(Navigation, MemberRowsGrowTheirAreaAndAClearedListGivesItBack) {
    LibraryFixture game;
    game.OpenLibrary();
    // Both heights are taken before a list is built, as the measure for the checks after growing
    // and clearing.
    const float memberHeight = game.Library().stacksContentParent->size.y;
    const float magazineHeight = game.Library().puzzlesParent->size.y;
    game.Library().OnLoadMagazineContent(2);
    game.Library().OnLoadPuzzlesWithinMagazine(2, 3);
    const float row = game.Tile(0).gameObject().size.y + PuzzleLibrary::ROW_SPACING;
    // The member's seven tiles take three rows, and each row adds a tile's height and the spacing.
    EXPECT_FLOAT_EQ(game.Library().stacksContentParent->size.y, memberHeight + 3 * row);
    game.Library().OnLoadStackMagazinesList();
    EXPECT_FLOAT_EQ(game.Library().stacksContentParent->size.y, memberHeight);
    EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Stack);
    EXPECT_TRUE(game.Loader().puzzles.empty());

    game.Library().OnLoadLibraryMagazinesList();
    game.Library().OnLoadMagazineContent(0);
    // Unlike the members' area, this one keeps its height even with eight tiles in it.
    EXPECT_FLOAT_EQ(game.Library().puzzlesParent->size.y, magazineHeight);
}

TEST(Navigation, LeavingOneMagazineAndOpeningAnotherShowsOnlyTheSecond) {
    auto store = platform::MakeMemorySettingsStore();
    // Above the 13 that the second entry needs, so both magazines can be opened.
    store->SetInt("levelReached", 20);
    LibraryFixture game(std::move(store));
    game.Run("tap PlayButton\ntap mag-Pertama");
    EXPECT_EQ(game.Library().CurrentMagazine.size(), 8u);
    game.Run("tap EntriesBackButton");
    // Tiles and parsed puzzles must both be gone before the next magazine loads; leftovers would
    // make 11 of them instead of 3.
    EXPECT_TRUE(game.Library().CurrentMagazine.empty());
    EXPECT_TRUE(game.Loader().puzzles.empty());
    game.Run("tap mag-Kedua");
    EXPECT_EQ(game.Library().CurrentMagazine.size(), 3u);
    EXPECT_EQ(game.Loader().puzzles.size(), 3u);
    EXPECT_EQ(*game.Loader().puzzles[0].tag, "S01");
    // Counts the tiles attached to the parent and not just those in the list, so a tile dropped
    // from the list but left on the screen is noticed.
    std::vector<library::PuzzleButton*> tiles;
    game.Library().puzzlesParent->GetComponentsInChildren<library::PuzzleButton>(tiles);
    EXPECT_EQ(tiles.size(), 3u);
}

TEST(Navigation, AnOpenTileOpensTheGameAndTheWayBackLandsOnItsList) {
    auto store = platform::MakeMemorySettingsStore();
    // High enough to open all eight tiles of the first magazine.
    store->SetInt("levelReached", 30);
    LibraryFixture game(std::move(store));
    // The last tile has to be scrolled into view before it can be tapped; a negative drag moves
    // the list on towards its end.
    game.Run("tap PlayButton\ntap mag-Pertama\nscroll TilesList 0 -900\ntap TTS-8");
    EXPECT_EQ(game.App().CurrentScreen(), "InGame1");
    // puzzleToLoad counts from 0, so TTS-8 is puzzle 7.
    EXPECT_EQ(game.Loader().puzzleToLoad, 7);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "will load"));
    game.Run("tap OptionsButton\ntap BackToLibraryButton");
    // The way back leads to a screen of its own name, library1, which opens on the magazine's
    // tiles and not on the entries.
    EXPECT_EQ(game.App().CurrentScreen(), "library1");
    EXPECT_EQ(game.Library().CurrentView(), PuzzleLibrary::View::Magazine);
    ASSERT_EQ(game.Library().CurrentMagazine.size(), 8u);
    // The tile the game came from is in view, so a tap reaches it.
    game.Run("tap TTS-8");
    EXPECT_EQ(game.App().CurrentScreen(), "InGame1");
}

TEST(Navigation, HomeEmptiesTheLoaderAndQuitEndsTheRun) {
    LibraryFixture game;
    game.Run("tap PlayButton\ntap mag-Pertama\ntap HomeButton");
    EXPECT_EQ(game.App().CurrentScreen(), "home");
    EXPECT_TRUE(game.Loader().puzzles.empty());
    // The second line is there to be skipped: had it run, the dump would have left text in the out
    // stream.
    std::istringstream script("tap QuitButton\ndump store\n");
    EXPECT_EQ(game.runner->Run(script), 0);
    EXPECT_TRUE(game.App().QuitRequested());
    EXPECT_TRUE(game.out.str().empty()) << "the run ends at the quit";
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "the run ends"));
}

TEST(Navigation, TheStorePageIsAnHttpsSettingOrTheGamesOwn) {
    LibraryFixture game;
    game.Run("tap StorePageButton");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, library::DEFAULT_STORE_PAGE));
    // The setting is read at each tap, so a change in the store counts at once. An address that is
    // not https is refused with a warning.
    game.store->SetString(library::STORE_PAGE_SETTING, "file:///etc/passwd");
    game.Run("tap StorePageButton");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Warning, "not an https address"));
    game.store->SetString(library::STORE_PAGE_SETTING, "https://example.org/tts");
    game.OpenLibrary();
    // The library's own handler reads the same setting as the button on the home screen.
    game.Library().LikeUpdate();
    EXPECT_TRUE(game.Logged(platform::LogLevel::Info, "https://example.org/tts"));
}

TEST(Navigation, FaultsOfTheDesignAndOfTheFilesAreLoggedAndChangeNothingElse) {
    LibraryFixture game;
    game.OpenLibrary();
    PuzzleLibrary& library = game.Library();
    // The catalogue has the entries 0 to 3.
    library.OnLoadMagazineContent(9);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Warning, "no catalogue entry 9"));
    EXPECT_EQ(library.CurrentView(), PuzzleLibrary::View::Entries);
    library.OnLoadMagazineContent(2);
    // The stack's members are 0 to 3, so 4 is the first index past the end.
    library.OnLoadPuzzlesWithinMagazine(2, 4);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Warning, "has no member 4"));
    EXPECT_EQ(library.CurrentView(), PuzzleLibrary::View::Stack);

    // A member whose file does not parse: the member view stays, no puzzle is left behind.
    library_test::WriteFile(game.folder / "member-b.xml",
                            "<magazine><crossword_puzzle number=\"1\" difficulty=\"1\" tag=\"B1\"/>"
                            "<crossword_puzzle number=\"2\"/></magazine>");
    game.Run("tap stMag-Anggota B");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "member-b.xml"));
    EXPECT_EQ(library.CurrentView(), PuzzleLibrary::View::Stack);
    // The fault lies in the file's second puzzle, so an empty loader shows that the first one,
    // already read, is dropped with it.
    EXPECT_TRUE(game.Loader().puzzles.empty());
    // A failed member must not block the next: this one opens as usual, with only its own two
    // puzzles.
    game.Run("tap stMag-Anggota A");
    EXPECT_EQ(library.CurrentMagazine.size(), 2u);
    EXPECT_EQ(game.Loader().puzzles.size(), 2u);

    // A size that is no number stops the list at that puzzle.
    library_test::WriteFile(game.folder / "first.xml",
                            "<m><crossword_puzzle number=\"1\" difficulty=\"1\" tag=\"F01\"><grid size=\"5\" cutout=\"0\" solid=\"#\">" +
                                library_test::GridText(5) +
                                "</grid></crossword_puzzle><crossword_puzzle number=\"2\" difficulty=\"1\" tag=\"F02\"><grid size=\"lima\" cutout=\"0\" solid=\"#\"/></crossword_puzzle>"
                                "<crossword_puzzle number=\"3\" difficulty=\"1\" tag=\"F03\"/></m>");
    // Two steps back, from the member to its stack and from there to the entries. The magazine is
    // read when it is opened, so the rewritten file is the one that counts.
    game.Run("tap StackBackButton\ntap EntriesBackButton\ntap mag-Pertama");
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "grid size of puzzle 2"));
    // The second tile gets its label before its grid size is read, so it exists when the build
    // stops; the third puzzle gets no tile.
    EXPECT_EQ(library.CurrentMagazine.size(), 2u) << "the tile before it stays, the failing one is half filled";
    EXPECT_EQ(library.TileAt(1)->number, "TTS 2");
}

TEST(Navigation, ADamagedCatalogueShowsTheEntriesBeforeTheFault) {
    LibraryFixture game(platform::MakeMemorySettingsStore(),
                        "<catalogue>\n<magazine caption=\"Pertama\" file=\"first.xml\"/>\n<magazine caption=\"Rusak\"/>\n</catalogue>");
    game.OpenLibrary();
    EXPECT_EQ(game.Library().gameMagazinesLibrary.size(), 1u);
    EXPECT_NE(game.Unit("mag-Pertama"), nullptr);
    EXPECT_TRUE(game.Logged(platform::LogLevel::Error, "catalogue.xml line 3"));
}

} // namespace

namespace {

TEST(Navigation, CoversPrintTheWordsThatSetAnEntryApart) {
    struct Case {
        const char* caption;
        const char* cover;
    };
    // Leading general words are dropped, and with a colon only the part after it is kept. Where
    // nothing would be left, as with "TTS" or "Teka: ", the caption stays whole.
    for (const Case& c : {Case{"Majalah TTS Santai 1", "Santai 1"}, Case{"Tumpukan TTS Nusantara", "Nusantara"},
                          Case{"TTS Nusantara: Kalimantan", "Kalimantan"}, Case{"TTS Deluxe Istimewa", "Deluxe Istimewa"},
                          Case{"Teka: ", "Teka: "}, Case{"TTS", "TTS"}}) {
        EXPECT_EQ(library::CoverWords(c.caption), c.cover) << c.caption;
    }
}

} // namespace
