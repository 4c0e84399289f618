// The tts command line and the place of its settings store.
#include "desktop/desktop_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Puts the program name in front, so the words reach ParseArguments laid out as main's argv, with
// the count including that name. The list is taken by value, so the insertion leaves the caller's
// words alone.
bool Parse(std::vector<const char*> words, desktop::Options& options, std::string& why) {
    words.insert(words.begin(), "tts");
    return desktop::ParseArguments(static_cast<int>(words.size()), words.data(), options, why);
}

TEST(DesktopArguments, PuzzleWithAndWithoutIndexStoreAndSize) {
    desktop::Options options;
    std::string why;
    ASSERT_TRUE(Parse({"--puzzle", "a.xml", "3", "--store", "/tmp/s.db", "--size", "768x1024"}, options, why))
        << why;
    EXPECT_EQ(options.puzzleFile, "a.xml");
    EXPECT_EQ(options.puzzleIndex, 3);
    EXPECT_EQ(options.store, "/tmp/s.db");
    EXPECT_EQ(options.width, 768);
    EXPECT_EQ(options.height, 1024);

    // A fresh Options, so values parsed above cannot pass for defaults. The word after b.xml is an
    // option, so the index stays 0.
    desktop::Options plain;
    ASSERT_TRUE(Parse({"--puzzle", "b.xml", "--verbose"}, plain, why)) << why;
    EXPECT_EQ(plain.puzzleIndex, 0);
    EXPECT_TRUE(plain.verbose);
    EXPECT_EQ(plain.width, 540);
    EXPECT_EQ(plain.height, 960);
    EXPECT_FALSE(plain.noAds);

    desktop::Options noAds;
    ASSERT_TRUE(Parse({"--no-ads"}, noAds, why)) << why;
    EXPECT_TRUE(noAds.noAds);
}

TEST(DesktopArguments, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<const char*> words;
        std::string mentions;
    };
    // A word after the file is refused as an index when it is "x1", but "-1" is reported as an
    // unknown argument.
    for (const Case& c :
         {Case{{"--puzzle"}, "--puzzle"}, Case{{"--puzzle", "a.xml", "x1"}, "puzzle index \"x1\""},
          Case{{"--puzzle", "a.xml", "-1"}, "unknown argument"}, Case{{"--size", "540"}, "540"},
          Case{{"--size", "10x10"}, "10x10"}, Case{{"--store"}, "--store"},
          Case{{"--frobnicate"}, "--frobnicate"}}) {
        desktop::Options options;
        std::string why;
        EXPECT_FALSE(Parse(c.words, options, why)) << c.mentions;
        EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
    }
}

TEST(DesktopArguments, TheStoreLivesInTheUsersDataFolder) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, which may invalidate what getenv returned; savedData is
    // later only compared with null.
    const std::string keep = savedData != nullptr ? savedData : "";
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data/home", 1);
    // EXPECT rather than ASSERT, so a mismatch still reaches the restoring lines below.
    EXPECT_EQ(desktop::DefaultStorePath(), "/data/home/tts/store.db");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/pemain", 1);
    EXPECT_EQ(desktop::DefaultStorePath(), "/home/pemain/.local/share/tts/store.db");
    setenv("HOME", home.c_str(), 1);
    // The variable is already unset here, so only a value that existed before needs putting back.
    if (savedData != nullptr) {
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    }
}

} // namespace
