// The game's files by name: only names inside the assets are read, folders list sorted.
#include "platform/asset_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Checks the name rule on its own, then a folder source built over real directories in the test's
// temporary folder. Both folder tests write their files first, make the source from the root, and
// then compare what Read and List give for names inside and outside it. A refused Read gives an
// empty result and a reason in the string passed to it, while a refused List is just empty.
TEST(AssetSource, NamesStayAmongTheAssets) {
    struct Case {
        const char* name;
        bool valid;
    };
    for (const Case& each : {Case{"catalogue.xml", true}, Case{"puzzles/santai-1.xml", true},
                             Case{"", false}, Case{"/etc/passwd", false}, Case{"../secret.xml", false},
                             Case{"puzzles/../../x.xml", false}, Case{"puzzles//a.xml", false},
                             Case{"./a.xml", false}, Case{"puzzles\\a.xml", false}, Case{"puzzles/", false}}) {
        EXPECT_EQ(platform::IsAssetName(each.name), each.valid) << '"' << each.name << '"';
    }
}

TEST(AssetSource, AFolderReadsItsFilesAndNothingOutsideIt) {
    // The root sits one level below the temporary folder, so "../outside.xml" names a file that
    // exists and its refusal can't be put down to a missing file.
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "assets-root";
    std::filesystem::create_directories(root / "puzzles");
    // Each temporary stream closes at the end of its statement, so the text is on disk before
    // Read. Writing b before a keeps creation order from passing for sorting.
    std::ofstream(root / "puzzles" / "b.xml") << "<b/>";
    std::ofstream(root / "puzzles" / "a.xml") << "<a/>";
    std::ofstream(root.parent_path() / "outside.xml") << "<secret/>";
    const auto assets = platform::MakeFolderAssetSource(root);

    const auto read = assets->Read("puzzles/a.xml");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text, "<a/>");
    EXPECT_EQ(assets->List("puzzles"), (std::vector<std::string>{"puzzles/a.xml", "puzzles/b.xml"}));

    std::string why;
    EXPECT_FALSE(assets->Read("../outside.xml", &why));
    EXPECT_NE(why.find("../outside.xml"), std::string::npos) << why;
    EXPECT_FALSE(assets->Read("puzzles/none.xml", &why));
    EXPECT_NE(why.find("none.xml"), std::string::npos) << why;
    EXPECT_TRUE(assets->List("..").empty());
    EXPECT_FALSE(platform::NoAssets().Read("catalogue.xml", &why));
}

TEST(AssetSource, ALinkIsFollowedOnlyWhileItStaysInsideTheFolder) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(testing::TempDir()) / "assets-links";
    // Links left by an earlier run would make create_symlink throw.
    fs::remove_all(base);
    const fs::path root = base / "resources";
    fs::create_directories(root / "puzzles");
    fs::create_directories(base / "elsewhere");
    std::ofstream(root / "puzzles" / "a.xml") << "<a/>";
    std::ofstream(base / "secret.xml") << "<secret/>";
    fs::create_symlink(base / "secret.xml", root / "puzzles" / "out.xml");
    // A relative target resolves from the link's own folder, so two steps up from
    // resources/puzzles is base.
    fs::create_symlink("../../secret.xml", root / "puzzles" / "relative-out.xml");
    fs::create_directory_symlink(base / "elsewhere", root / "linked");
    std::ofstream(base / "elsewhere" / "c.xml") << "<c/>";
    fs::create_symlink("a.xml", root / "puzzles" / "same.xml");
    // The folder itself reached through a link is still the folder.
    fs::create_directory_symlink(root, base / "resources-link");
    const auto assets = platform::MakeFolderAssetSource(base / "resources-link");

    // All three names are well formed, so only following the links can show that they leave the
    // root.
    for (const char* outside : {"puzzles/out.xml", "puzzles/relative-out.xml", "linked/c.xml"}) {
        std::string why;
        EXPECT_FALSE(assets->Read(outside, &why)) << outside;
        EXPECT_NE(why.find("outside the game's files"), std::string::npos) << why;
    }
    const auto same = assets->Read("puzzles/same.xml");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->text, "<a/>");
    EXPECT_EQ(assets->List("puzzles"), (std::vector<std::string>{"puzzles/a.xml", "puzzles/same.xml"}));
    EXPECT_TRUE(assets->List("linked").empty());
}

} // namespace
