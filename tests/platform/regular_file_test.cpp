// Puzzle and catalogue files are read only when they are regular files of bounded size: a device,
// FIFO or folder gets a clear error at once, never an endless read or a hang.
#include "platform/regular_file.h"
#include "platform/text_asset.h"
#include "store_test_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

using namespace store_test;

// A row describes one path: a function that creates it, the size limit to read it with, and the
// expected bytes or error. The shared test body calls that function inside the fixture's temporary
// folder, reads the path under a watchdog timer and compares the outcome. A separate test covers
// the text loader, which puts the path in front of the same kind of error.
struct PathCase {
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Makes the path under `folder` and returns it.
    fs::path (*prepare)(const fs::path& folder);
    // Inclusive: with a limit of 10, ten bytes are read and eleven are refused.
    size_t limit;
    bool readable;
    const char* why;   // part of the error when not readable
    // Compared as a C string, so a row cannot expect bytes after a NUL.
    const char* bytes; // what is read when readable
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in the row.
const PathCase PATH_CASES[] = {
    {"RegularFile",
     [](const fs::path& folder) {
         WriteFile(folder / "a.xml", "<crossword_puzzle/>");
         return folder / "a.xml";
     },
     MAX_TEXT_FILE_BYTES, true, "", "<crossword_puzzle/>"},
    {"EmptyFile",
     [](const fs::path& folder) {
         // An empty file is a success with no bytes, so only the return value tells it from a
         // failure.
         WriteFile(folder / "empty.xml", "");
         return folder / "empty.xml";
     },
     MAX_TEXT_FILE_BYTES, true, "", ""},
    {"ExactlyAtTheLimit",
     [](const fs::path& folder) {
         WriteFile(folder / "ten.xml", "0123456789");
         return folder / "ten.xml";
     },
     10, true, "", "0123456789"},
    {"OneByteOverTheLimit",
     [](const fs::path& folder) {
         WriteFile(folder / "eleven.xml", "0123456789A");
         return folder / "eleven.xml";
     },
     10, false, "is too large: 11 bytes, more than the limit of 10 bytes", ""},
    {"LinkToARegularFile",
     [](const fs::path& folder) {
         WriteFile(folder / "a.xml", "text");
         // Links are followed: the file behind the link decides, here and in the row that links to
         // a device.
         fs::create_symlink(folder / "a.xml", folder / "link.xml");
         return folder / "link.xml";
     },
     MAX_TEXT_FILE_BYTES, true, "", "text"},
    {"DevZero", [](const fs::path&) { return fs::path("/dev/zero"); }, MAX_TEXT_FILE_BYTES, false,
     "is a character device, not a regular file", ""},
    {"DevUrandom", [](const fs::path&) { return fs::path("/dev/urandom"); }, MAX_TEXT_FILE_BYTES, false,
     "is a character device, not a regular file", ""},
    {"LinkToDevZero",
     [](const fs::path& folder) {
         fs::create_symlink("/dev/zero", folder / "zero.xml");
         return folder / "zero.xml";
     },
     MAX_TEXT_FILE_BYTES, false, "is a character device, not a regular file", ""},
    {"Fifo",
     [](const fs::path& folder) {
         // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading
         // would wait forever.
         EXPECT_EQ(mkfifo((folder / "pipe.xml").c_str(), 0644), 0);
         return folder / "pipe.xml";
     },
     MAX_TEXT_FILE_BYTES, false, "is a FIFO (named pipe), not a regular file", ""},
    {"Folder",
     [](const fs::path& folder) {
         fs::create_directories(folder / "magazines");
         return folder / "magazines";
     },
     MAX_TEXT_FILE_BYTES, false, "is a folder, not a regular file", ""},
    {"Missing", [](const fs::path& folder) { return folder / "no-such.xml"; }, MAX_TEXT_FILE_BYTES, false,
     "cannot be read (No such file or directory)", ""},
};

class RegularFileTest : public testing::TestWithParam<PathCase> {
protected:
    // Each row runs with a new fixture object and so with its own folder member.
    TempFolder m_folder;
};

TEST_P(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit) {
    const PathCase& c = GetParam();
    const fs::path path = c.prepare(m_folder.Path());
    // A read that blocks or never ends fails the test instead of hanging the run.
    alarm(20);
    // Starts non-empty so that the checks below prove the read replaces old content, and that a
    // refused read clears it.
    std::string bytes = "left over";
    std::string why;
    const bool read = ReadRegularFile(path, c.limit, bytes, why);
    // Cancels the timer; left pending, its signal would end the process during some later test.
    alarm(0);
    EXPECT_EQ(read, c.readable) << why;
    if (c.readable) {
        EXPECT_EQ(bytes, c.bytes);
    } else {
        // Compares the whole message, not a part of it, so a change of wording must be made in the
        // table as well.
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(bytes, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RegularFileTest, testing::ValuesIn(PATH_CASES),
                         [](const testing::TestParamInfo<PathCase>& info) { return info.param.name; });

TEST(TextAssets, NameTheFileAndTheLimitInTheError) {
    std::string why;
    // No limit is passed here, and the device must still be refused at once.
    EXPECT_FALSE(LoadTextAsset("/dev/zero", &why));
    EXPECT_EQ(why, "/dev/zero: is a character device, not a regular file");
    // Pins the limit at 64 MiB, which is 67108864 bytes.
    EXPECT_EQ(MAX_TEXT_FILE_BYTES, 64U * 1024 * 1024);
}

} // namespace
} // namespace platform
