// What the settings store does with every kind of thing it may find at its path: only a file
// proven to be this game's damaged store is moved aside; everything else is left exactly as it
// was, and the game plays on in memory, saying why.
#include "platform/log.h"
#include "platform/settings_store.h"
#include "store_test_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

namespace platform {
namespace {

using namespace store_test;

// Everything under a folder, one line per object: kind, permissions and, for files, the bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> objects;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        struct stat status {};
        if (lstat(it->path().c_str(), &status) != 0) {
            continue;
        }
        std::ostringstream line;
        line << std::oct << (status.st_mode & 07777) << std::dec << " ";
        if (S_ISREG(status.st_mode)) {
            // The bytes stand in by their hash, so a failure stays readable.
            const std::string bytes = ReadFile(it->path());
            line << "file of " << bytes.size() << " bytes, hash " << std::hash<std::string>{}(bytes);
        } else if (S_ISDIR(status.st_mode)) {
            line << "folder";
        } else if (S_ISFIFO(status.st_mode)) {
            line << "fifo";
        } else if (S_ISCHR(status.st_mode)) {
            line << "device " << major(status.st_rdev) << ":" << minor(status.st_rdev);
        } else {
            line << "other";
        }
        objects[fs::relative(it->path(), folder).string()] = line.str();
    }
    return objects;
}

// A small SQLite file of another program, in its own journal mode.
void WriteForeignDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What the game saw on opening its store, gathered in this process or in a child that runs as
// an ordinary user (the tests run as root, whom permissions do not stop).
struct Outcome {
    bool persistent = false;
    size_t entries = 0;
    std::string reason;
    std::string log;
};

Outcome OpenAndPlay(const fs::path& file) {
    CapturingLog log;
    Outcome outcome;
    {
        auto store = OpenSqliteSettingsStore(file, log);
        outcome.persistent = store->IsPersistent();
        outcome.entries = store->Entries().size();
        outcome.reason = store->NotPersistentReason();
        // The player goes on typing: nothing of it may reach a file that is not the store.
        store->SetString("T09 ** 1-1", "Q");
        store->AddIntSaturated("keyOpen", -3, 50);
        EXPECT_EQ(store->GetString("T09 ** 1-1"), "Q");
    }
    for (const CapturingLog::Line& line : log.Lines()) {
        outcome.log += line.text + "\n";
    }
    return outcome;
}

constexpr uid_t NOBODY = 65534;

Outcome OpenAndPlayAsNobody(const fs::path& file) {
    if (geteuid() != 0) {
        // An ordinary user already meets the permissions the test set up.
        return OpenAndPlay(file);
    }
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) {
            _exit(4);
        }
        const Outcome outcome = OpenAndPlay(file);
        const std::string report = std::to_string(outcome.persistent) + "\n" +
                                   std::to_string(outcome.entries) + "\n" + outcome.reason + "\n" +
                                   outcome.log;
        const bool written =
            write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        _exit(written ? 0 : 3);
    }
    close(fds[1]);
    std::string report;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        report.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child ended with status " << status;
    Outcome outcome;
    std::istringstream lines(report);
    std::string line;
    std::getline(lines, line);
    outcome.persistent = line == "1";
    std::getline(lines, line);
    outcome.entries = line.empty() ? 0 : std::stoul(line);
    std::getline(lines, outcome.reason);
    outcome.log.assign(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>());
    return outcome;
}

enum class Expect {
    FreshStore,           // a new store is made there and keeps what is set
    KeptStore,            // the sound store opens and keeps what is set
    MovedAside,           // our damaged store goes to a .damaged- name, a fresh one starts
    InMemory,             // left as it is; nothing read
    InMemoryWithProgress, // left as it is; what it holds is shown, nothing new is kept
};

struct StorePath {
    const char* name;
    // Makes what the test is about under `folder` and returns the store path to open.
    fs::path (*prepare)(const fs::path& folder);
    bool asNobody;
    Expect expect;
    const char* reason;
};

// The text of our table, as a dump of the store or someone's notes would hold it.
constexpr const char* OUR_TABLE_TEXT =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, intValue INTEGER, "
    "textValue TEXT) WITHOUT ROWID;";

// Another program's database that happens to hold that text, in its own journal mode.
void WriteForeignDatabaseHoldingOurTableText(const fs::path& file, const char* journal) {
    WriteForeignDatabase(file, (std::string("PRAGMA journal_mode=") + journal +
                                "; CREATE TABLE snippets(body TEXT); INSERT INTO snippets VALUES('" + OUR_TABLE_TEXT +
                                "');")
                                   .c_str());
}

const StorePath STORE_PATHS[] = {
    {"TextDumpOfOurStore",
     [](const fs::path& folder) {
         WriteFile(folder / "backup.db", std::string("PRAGMA foreign_keys=OFF;\nBEGIN TRANSACTION;\n") + OUR_TABLE_TEXT +
                                             "\nINSERT INTO settings VALUES('keyOpen',0,44,NULL);\nCOMMIT;\n");
         return folder / "backup.db";
     },
     false, Expect::InMemory, "not a SQLite database"},
    {"NotesHoldingOurTableText",
     [](const fs::path& folder) {
         WriteFile(folder / "notes.txt", std::string("SQLite format 3 is how the store starts; its table:\n") +
                                             OUR_TABLE_TEXT + "\n");
         return folder / "notes.txt";
     },
     false, Expect::InMemory, "not a SQLite database"},
    {"ForeignWalDatabaseHoldingOurTableText",
     [](const fs::path& folder) {
         WriteForeignDatabaseHoldingOurTableText(folder / "other.db", "WAL");
         return folder / "other.db";
     },
     false, Expect::InMemory, "another program"},
    {"ForeignDamagedDatabaseHoldingOurTableText",
     [](const fs::path& folder) {
         WriteForeignDatabaseHoldingOurTableText(folder / "other.db", "DELETE");
         std::string bytes = ReadFile(folder / "other.db");
         for (size_t i = 100; i < bytes.size() && i < 2000; ++i) {
             bytes[i] = static_cast<char>(i * 13 + 1);
         }
         WriteFile(folder / "other.db", bytes);
         return folder / "other.db";
     },
     false, Expect::InMemory, "another program"},
    {"OurStoreCutToAThousandBytes",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         WriteFile(folder / "store.db", ReadFile(folder / "store.db").substr(0, 1000));
         return folder / "store.db";
     },
     false, Expect::MovedAside, "is damaged"},
    {"OurStoreMadeBeforeTheMark",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         WriteForeignDatabase(folder / "store.db", "PRAGMA application_id=0");
         return folder / "store.db";
     },
     false, Expect::KeptStore, ""},
    {"FolderWithAFileInIt",
     [](const fs::path& folder) {
         fs::create_directories(folder / "store.db");
         WriteFile(folder / "store.db" / "letter.txt", "the user's own file");
         return folder / "store.db";
     },
     false, Expect::InMemory, "it is a folder, not a store file"},
    {"Fifo",
     [](const fs::path& folder) {
         EXPECT_EQ(mkfifo((folder / "store.db").c_str(), 0644), 0);
         return folder / "store.db";
     },
     false, Expect::InMemory, "FIFO"},
    {"DeviceNode",
     [](const fs::path& folder) {
         // A copy of /dev/null: the store must never rename or write the system's devices.
         // Only root may make one; elsewhere the case is skipped.
         if (mknod((folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
             return fs::path();
         }
         return folder / "null";
     },
     false, Expect::InMemory, "character device"},
    {"UnreadableFile",
     [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::all);
         WriteRealStore(folder / "store.db");
         fs::permissions(folder / "store.db", fs::perms::none);
         return folder / "store.db";
     },
     true, Expect::InMemory, "cannot be read (Permission denied)"},
    {"ForeignSqliteFile",
     [](const fs::path& folder) {
         WriteForeignDatabase(folder / "notes.db",
                              "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                              "INSERT INTO notes(body) VALUES('buy milk'), ('call home');");
         return folder / "notes.db";
     },
     false, Expect::InMemory, "another program"},
    {"ForeignSqliteFileWithNoTables",
     [](const fs::path& folder) {
         WriteForeignDatabase(folder / "empty.db", "PRAGMA user_version=7");
         return folder / "empty.db";
     },
     false, Expect::InMemory, "another program"},
    {"ForeignSettingsTable",
     [](const fs::path& folder) {
         WriteForeignDatabase(
             folder / "other.db",
             "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES('a', 'b');");
         return folder / "other.db";
     },
     false, Expect::InMemory, "another program"},
    {"Garbage",
     [](const fs::path& folder) {
         std::string garbage;
         for (int i = 0; i < 500; ++i) {
             garbage += "this is not a database " + std::to_string(i) + "\n";
         }
         WriteFile(folder / "store.db", garbage);
         WriteFile(folder / "store.db-wal", "stale journal");
         return folder / "store.db";
     },
     false, Expect::InMemory, "not a SQLite database"},
    {"OurStoreWithItsHeaderOverwritten",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         std::string bytes = ReadFile(folder / "store.db");
         bytes.replace(0, 16, std::string(16, 'x'));
         WriteFile(folder / "store.db", bytes);
         return folder / "store.db";
     },
     false, Expect::MovedAside, "is damaged"},
    {"OurStoreWithOverwrittenPages",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         std::string bytes = ReadFile(folder / "store.db");
         EXPECT_GT(bytes.size(), 3U * 4096U);
         for (size_t i = 4096; i < 3 * 4096; ++i) {
             bytes[i] = static_cast<char>(i * 7 + 3);
         }
         WriteFile(folder / "store.db", bytes);
         return folder / "store.db";
     },
     false, Expect::MovedAside, "integrity check"},
    {"OurStoreTruncated",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         const std::string bytes = ReadFile(folder / "store.db");
         WriteFile(folder / "store.db", bytes.substr(0, bytes.size() / 2 + 100));
         return folder / "store.db";
     },
     false, Expect::MovedAside, "is damaged"},
    {"ZeroLengthFile",
     [](const fs::path& folder) {
         WriteFile(folder / "store.db", "");
         return folder / "store.db";
     },
     false, Expect::FreshStore, ""},
    {"MissingFolder", [](const fs::path& folder) { return folder / "user data" / "tts" / "store.db"; }, false,
     Expect::FreshStore, ""},
    {"SoundStore",
     [](const fs::path& folder) {
         WriteRealStore(folder / "store.db");
         return folder / "store.db";
     },
     false, Expect::KeptStore, ""},
    {"ReadOnlyFile",
     [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::all);
         WriteRealStore(folder / "store.db");
         fs::permissions(folder / "store.db",
                         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         return folder / "store.db";
     },
     true, Expect::InMemoryWithProgress, "cannot be written"},
    {"ReadOnlyFolder",
     [](const fs::path& folder) {
         fs::create_directories(folder / "locked");
         WriteRealStore(folder / "locked" / "store.db");
         fs::permissions(folder / "locked" / "store.db", fs::perms::all);
         fs::permissions(folder, fs::perms::all);
         fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
         return folder / "locked" / "store.db";
     },
     true, Expect::InMemoryWithProgress, "cannot be written"},
};

class StorePathTest : public testing::TestWithParam<StorePath> {
protected:
    TempFolder m_folder;
};

TEST_P(StorePathTest, OnlyOurDamagedStoreIsMovedAsideAndNothingElseChanges) {
    const StorePath& c = GetParam();
    fs::permissions(m_folder.Path(), fs::perms::all);
    const fs::path file = c.prepare(m_folder.Path());
    if (file.empty()) {
        GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "); needs root";
    }
    const std::map<std::string, std::string> before = Snapshot(m_folder.Path());

    const Outcome outcome = c.asNobody ? OpenAndPlayAsNobody(file) : OpenAndPlay(file);
    std::map<std::string, std::string> after = Snapshot(m_folder.Path());
    SCOPED_TRACE(outcome.log);

    const bool inMemory = c.expect == Expect::InMemory || c.expect == Expect::InMemoryWithProgress;
    EXPECT_EQ(outcome.persistent, !inMemory);
    if (inMemory) {
        EXPECT_NE(outcome.reason.find(c.reason), std::string::npos) << outcome.reason;
        EXPECT_NE(outcome.log.find(file.string()), std::string::npos);
        EXPECT_NE(outcome.log.find("left as it is"), std::string::npos);
        EXPECT_NE(outcome.log.find("will not survive a restart"), std::string::npos);
        EXPECT_EQ(outcome.entries > 0, c.expect == Expect::InMemoryWithProgress);
        EXPECT_EQ(after, before) << "nothing at the path, or beside it, may change";
        return;
    }
    EXPECT_EQ(outcome.reason, "");

    const std::string name = fs::relative(file, m_folder.Path()).string();
    if (c.expect == Expect::MovedAside) {
        EXPECT_NE(outcome.log.find(c.reason), std::string::npos);
        std::string aside;
        for (const auto& [path, description] : after) {
            if (path.rfind(name + ".damaged-", 0) == 0 && path.find("-wal") == std::string::npos &&
                path.find("-shm") == std::string::npos) {
                aside = path;
            }
        }
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(after[aside], before.at(name)) << "the damaged file is kept, byte for byte";
        after.erase(aside);
    }
    // Apart from the store file itself (made, or started afresh), everything is as it was.
    std::map<std::string, std::string> others = before;
    others.erase(name);
    after.erase(name);
    for (const auto& [path, description] : others) {
        EXPECT_EQ(after[path], description) << path;
    }

    // A store of ours carries the game's mark in its header from now on.
    const std::string header = ReadFile(file).substr(0, 100);
    ASSERT_GE(header.size(), 72U);
    EXPECT_EQ(header.substr(68, 4), "TTS1");

    CapturingLog log;
    auto reopened = OpenSqliteSettingsStore(file, log);
    EXPECT_TRUE(reopened->IsPersistent());
    EXPECT_EQ(reopened->GetString("T09 ** 1-1"), "Q") << "what was set after opening is kept";
    EXPECT_EQ(reopened->GetInt("keyOpen"), c.expect == Expect::KeptStore ? 41 : 47);
    if (c.expect == Expect::KeptStore) {
        EXPECT_EQ(reopened->Entries().size(), 302U);
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

INSTANTIATE_TEST_SUITE_P(Paths, StorePathTest, testing::ValuesIn(STORE_PATHS),
                         [](const testing::TestParamInfo<StorePath>& info) { return info.param.name; });

// A sound store on a disk with no room left: SQLite cannot make its shared-memory file, which is
// no damage at all. Needs a small tmpfs, which only a privileged test run can mount.
TEST(StoreOnAFullDisk, IsLeftAsItIsAndTheGamePlaysInMemory) {
    TempFolder folder;
    const fs::path mountPoint = folder.Path() / "small";
    fs::create_directories(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=2m") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs to fill (" << std::strerror(errno)
                     << "); run the tests as root with mount rights to check a full disk";
    }
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    const fs::path file = mountPoint / "store.db";
    WriteRealStore(file);
    {
        std::ofstream filler(mountPoint / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 1000 && filler.write(block.data(), block.size()); ++i) {
            filler.flush();
        }
    }
    const std::map<std::string, std::string> before = Snapshot(mountPoint);

    const Outcome outcome = OpenAndPlay(file);
    SCOPED_TRACE(outcome.log);
    EXPECT_FALSE(outcome.persistent);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(outcome.log.find("damaged"), std::string::npos);
    // SQLite may have begun its own empty journal files beside the store; nothing else changed.
    std::map<std::string, std::string> after = Snapshot(mountPoint);
    for (const char* companion : {"store.db-wal", "store.db-shm"}) {
        if (before.count(companion) == 0 && after.count(companion) != 0) {
            EXPECT_LT(fs::file_size(mountPoint / companion), 4096U) << companion;
            after.erase(companion);
        }
    }
    EXPECT_EQ(after, before);

    // With room again the same store opens with everything in it.
    fs::remove(mountPoint / "filler");
    CapturingLog log;
    auto store = OpenSqliteSettingsStore(file, log);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("keyOpen"), 44);
    EXPECT_EQ(store->Entries().size(), 301U);
}

// A game killed with its store open leaves the journal beside it; the next start checks the whole
// file before using it, and so finds damage that reading the rows does not touch (here the count
// of free pages in the header), moving the store aside with its journal.
TEST(StoreLeftOpen, AStoreAKilledGameLeftOpenIsCheckedWholeBeforeItIsUsed) {
    TempFolder folder;
    const fs::path file = folder.Path() / "store.db";
    WriteRealStore(file);
    WriteForeignDatabase(file, "DELETE FROM settings WHERE key LIKE 'T01 ** 1%'");
    std::string bytes = ReadFile(file);
    constexpr size_t FREE_PAGE_COUNT = 36;
    ASSERT_NE(bytes[FREE_PAGE_COUNT + 3], 0) << "deleting rows leaves free pages";
    bytes[FREE_PAGE_COUNT + 3] = static_cast<char>(bytes[FREE_PAGE_COUNT + 3] + 3);
    WriteFile(file, bytes);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Reads the store and dies with it open, as a game the system ends.
        sqlite3* db = nullptr;
        const bool read = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
                          sqlite3_exec(db, "SELECT count(*) FROM settings", nullptr, nullptr, nullptr) == SQLITE_OK;
        _exit(read ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(WithSuffix(file, "-wal")));

    CapturingLog log;
    auto store = OpenSqliteSettingsStore(file, log);
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "failed its integrity check")) << (log.Lines().empty() ? "" : log.Lines().front().text);
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        keptAside = keptAside || (name.rfind("store.db.damaged-", 0) == 0 && ReadFile(entry.path()) == bytes);
    }
    EXPECT_TRUE(keptAside) << "the damaged file is kept aside, byte for byte";
}

} // namespace
} // namespace platform
