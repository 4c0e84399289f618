// A path dropped on the window (or given with --puzzle) that is not a regular file opens nothing:
// the reason is logged at once, and what was on show stays.
#include "desktop/desktop_game.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "puzzle/xml_parser.h"
#include "screens/game_screens.h"
#include "screens/game_start.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace {

// Opens a good puzzle first, then offers OpenPuzzle two devices, a named pipe and a folder in its
// place. Each must return false and log its reason before the next frame, while the game screen
// and the parsed puzzles stay as they were. The capturing log is handed to the application at the
// start so that the messages can be searched.
TEST(OpenPuzzle, ADeviceAFifoOrAFolderIsRefusedAndTheBoardOnShowStays) {
    auto store = platform::MakeMemorySettingsStore();
    platform::CapturingLog log;
    platform::Application app(platform::Services{*store, log, {}});
    screens::StartGame(app);
    ASSERT_TRUE(desktop::OpenPuzzle(app, std::string(TTS_FIXTURES_DIR) + "/mini5.xml", 0));
    app.Frame(0);

    const std::filesystem::path fifo = ::testing::TempDir() + "dropped-fifo.xml";
    // A pipe left by an earlier run would make mkfifo fail.
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::string why;
    };
    for (const Case& c : {Case{"/dev/zero", "is a character device, not a regular file"},
                          Case{"/dev/urandom", "is a character device, not a regular file"},
                          Case{fifo.string(), "is a FIFO (named pipe), not a regular file"},
                          Case{TTS_FIXTURES_DIR, "is a folder, not a regular file"}}) {
        SCOPED_TRACE(c.path);
        // The refusal has to come from the kind of file, not from reading it: /dev/zero never
        // ends, and a pipe without a writer would block.
        EXPECT_FALSE(desktop::OpenPuzzle(app, c.path, 0));
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "puzzle file " + c.path + ": " + c.why));
        app.Frame(0);
        EXPECT_EQ(app.CurrentScreen(), screens::GAME_SCREEN);
        ASSERT_NE(puzzle::XMLParser::Instance, nullptr);
        EXPECT_EQ(puzzle::XMLParser::Instance->puzzles.size(), 2U)
            << "the magazine on show keeps its puzzles";
    }
    std::filesystem::remove(fifo);
}

} // namespace
