// The game's files by name: only names inside the assets are read, folders list sorted.
#include "platform/asset_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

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
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "assets-root";
    std::filesystem::create_directories(root / "puzzles");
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

} // namespace
