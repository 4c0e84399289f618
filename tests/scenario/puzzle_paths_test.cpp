// tts-scenario given puzzle paths that are not regular files: each is refused at once with its
// reason, and the run goes on to a real puzzle.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PuzzlePaths, DevicesFifosAndFoldersAreRefusedAndTheRunGoesOn) {
    const std::string folder = ::testing::TempDir();
    const std::string fifo = folder + "scenario-puzzle-fifo.xml";
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string script = folder + "scenario-puzzle-paths.scn";
    {
        std::ofstream out(script);
        out << "puzzle /dev/zero\npuzzle /dev/urandom\npuzzle " << fifo << "\npuzzle " << folder
            << "\npuzzle " << TTS_FIXTURES_DIR << "/mini5.xml\ndump state\n";
    }
    const std::string output = folder + "scenario-puzzle-paths.out";
    const std::string errors = folder + "scenario-puzzle-paths.err";
    // The time limit turns a read that never ends into a failure instead of a hung run.
    const int status = std::system(("timeout 30 " + std::string(TTS_BIN_DIR) + "/tts-scenario " + script +
                                    " > " + output + " 2> " + errors)
                                       .c_str());
    std::filesystem::remove(fifo);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "124 means it hung";
    const std::string log = ReadAll(errors);
    for (const std::string& line :
         {std::string("puzzle file /dev/zero: is a character device, not a regular file"),
          std::string("puzzle file /dev/urandom: is a character device, not a regular file"),
          "puzzle file " + fifo + ": is a FIFO (named pipe), not a regular file",
          "puzzle file " + folder + ": is a folder, not a regular file"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_NE(ReadAll(output).find("clue=1. Kendaraan di laut"), std::string::npos) << ReadAll(output);
}

} // namespace
