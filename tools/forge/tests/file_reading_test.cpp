// tts-forge reads only regular files (a device or FIFO gets an error at once) and reports a fault
// repeated word for word once, with a count.
#include "checker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace forge {
namespace {

// Runs tts-forge with a time limit, so a read that never ends fails instead of hanging the run.
std::pair<int, std::string> RunForgeWithin(const std::string& arguments) {
    // The shell's > empties this file at the start of each call, so the text read back comes from
    // the latest run only.
    const std::string output = ::testing::TempDir() + "forge-file-reading-output.txt";
    // The timeout command exits with 124 when it has to stop the program and otherwise passes on
    // the program's own status. Standard error goes into the same file, so callers can search one
    // text for messages from either stream.
    const int status = std::system(
        ("timeout 20 " + std::string(FORGE_BIN_DIR) + "/tts-forge " + arguments + " > " + output + " 2>&1")
            .c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    // std::system returns a wait status, not an exit code; WEXITSTATUS takes the code out of it.
    return {WEXITSTATUS(status), text.str()};
}

TEST(ForgeFiles, ADeviceOrAFifoIsRefusedAtOnce) {
    const std::filesystem::path fifo = ::testing::TempDir() + "forge-check-fifo.xml";
    // A FIFO left behind by an interrupted run would make mkfifo fail, because the path would
    // already exist.
    std::filesystem::remove(fifo);
    // Nothing opens this FIFO for writing, so a plain blocking open for reading would wait without
    // end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::string why;
    };
    // /dev/zero fails differently from the FIFO: it opens at once but never reaches an end of
    // file.
    for (const Case& c : {Case{"/dev/zero", "is a character device, not a regular file"},
                          Case{fifo.string(), "is a FIFO (named pipe), not a regular file"},
                          Case{"/tmp", "is a folder, not a regular file"}}) {
        SCOPED_TRACE(c.path);
        const auto [status, output] =
            RunForgeWithin("check " + c.path + " --book " + std::string(FORGE_FIXTURES_DIR) + "/book");
        EXPECT_EQ(status, 1) << "124 means it hung until the time limit";
        EXPECT_NE(output.find(c.path + ":1: cannot open the file: it " + c.why), std::string::npos) << output;
    }
    std::filesystem::remove(fifo);

    // The clue book and a pattern file are read the same way.
    const std::string out = ::testing::TempDir() + "forge-words.txt";
    // The status check alone would also accept the time limit's 124, so the message is what proves
    // a refusal.
    const auto [bookStatus, book] = RunForgeWithin("book --book /dev/zero");
    EXPECT_NE(bookStatus, 0);
    EXPECT_NE(book.find("/dev/zero: cannot read the clue book's folder"), std::string::npos) << book;
    const auto [fillStatus, fill] = RunForgeWithin(
        "fill --out " + out + " --name x --title x --tag-prefix X --count 1 --pattern /dev/zero");
    EXPECT_NE(fillStatus, 0);
    EXPECT_NE(fill.find("/dev/zero: cannot open the pattern file: it is a character device"),
              std::string::npos)
        << fill;
}

TEST(ForgeFiles, ARepeatedFaultIsReportedOnceWithACount) {
    std::string clues;
    // 1,002 copies make one original and 1,001 repeats. One repeat is reported in full, which
    // leaves the 1,000 in the expected message.
    for (int i = 0; i < 1002; ++i) {
        clues +=
            "      <clue number=\"1\"><primary>Sedikit</primary><alternate>Potongan</alternate></clue>\n";
    }
    // The grid reads BIT/ARE/DEN across and BAD/IRE/TEN down, and each word has its clue, so the
    // repeats are the only fault to find.
    const std::string magazine =
        "<crossword_magazine name=\"Uji\">\n"
        "  <crossword_puzzle number=\"1\" difficulty=\"mudah\" tag=\"FX09\">\n"
        "    <title>Kecil</title>\n"
        "    <grid size=\"3\" cutout=\"0\" solid=\"#\">BITAREDEN</grid>\n"
        "    <across>\n" +
        clues +
        "      <clue number=\"4\"><primary>Luas tanah</primary><alternate>Wilayah</alternate></clue>\n"
        "      <clue number=\"5\"><primary>Sarang binatang</primary><alternate>Liang</alternate></clue>\n"
        "    </across>\n"
        "    <down>\n"
        "      <clue number=\"1\"><primary>Jelek</primary><alternate>Tidak bagus</alternate></clue>\n"
        "      <clue number=\"2\"><primary>Marah</primary><alternate>Murka</alternate></clue>\n"
        "      <clue number=\"3\"><primary>Sepuluh</primary><alternate>Angka</alternate></clue>\n"
        "    </down>\n"
        "  </crossword_puzzle>\n"
        "</crossword_magazine>\n";
    const CheckReport report = CheckMagazines({{"many.xml", magazine}});
    ASSERT_EQ(report.findings.size(), 1U);
    EXPECT_EQ(report.findings[0].line, 7) << "on the first repeat's line";
    EXPECT_EQ(report.findings[0].message,
              "puzzle FX09: across clue 1 is given twice; the later one wins: 1,000 more like it");
    ASSERT_EQ(report.files.size(), 1U);
    // The file's own count is taken after merging: 1, not 1,001.
    EXPECT_EQ(report.files[0].findings, 1U);
}

} // namespace
} // namespace forge
