// The settings store kept in one SQLite file: every set is committed before it returns when it
// can be, reads come from memory.
#include "platform/log.h"
#include "platform/regular_file.h"
#include "platform/settings_store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

// How a row's type column tells integers from texts.
constexpr int TYPE_INTEGER = 0;
constexpr int TYPE_TEXT = 1;

// One table, keyed by the setting's name. WITHOUT ROWID keeps it to one b-tree, so a commit
// rewrites fewer pages than a rowid table with a separate key index would.
constexpr const char* CREATE_TABLE_SQL =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "intValue INTEGER, textValue TEXT) WITHOUT ROWID";
// The mark SQLite keeps for the application in the file's header ("TTS1"): how a store of ours
// is known, even damaged, without reading anything of its contents. Set when a store is made,
// and on the first writable open of a store made before the mark.
constexpr uint32_t STORE_APPLICATION_ID = 0x54545331;
constexpr const char* SET_APPLICATION_ID_SQL = "PRAGMA application_id=1414812465";
// The header: 100 bytes, the application id big-endian at offset 68.
constexpr size_t HEADER_BYTES = 100;
constexpr size_t APPLICATION_ID_OFFSET = 68;
constexpr const char* INSERT_SQL =
    "INSERT OR REPLACE INTO settings(key, type, intValue, textValue) VALUES(?1, ?2, ?3, ?4)";
constexpr const char* SELECT_ONE_SQL = "SELECT type, intValue FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM settings";
constexpr const char* LOAD_SQL = "SELECT key, type, intValue, textValue FROM settings";

// Durability choice. In WAL mode a commit is complete once its frames are written to the -wal
// file; with synchronous=NORMAL that write is not followed by an fsync. A killed process (the OS
// reaping the app, a crash, SIGKILL) cannot lose such a commit: the data already sits in the
// kernel's page cache and the next open reads it back, which the kill test checks. Only a power
// cut or kernel crash can roll back the last few sets, and even then the file stays consistent.
// synchronous=FULL adds an fsync to every set: the settings benchmark measures a set at about
// six times the cost with it (~0.13 ms against ~0.02 ms on a development machine), and syncing
// is slower still on phone flash. A set happens on every typed letter, on the frame that typed
// it, so we keep NORMAL: nothing the game was told is stored can be lost to the app being killed.
constexpr const char* SYNCHRONOUS_SQL = "PRAGMA synchronous=NORMAL";

// Opening may wait for a second copy of the game creating or checking the same store.
constexpr int OPEN_BUSY_TIMEOUT_MS = 3000;
// A set happens on the frame that typed the letter: it waits for a lock this long at most, then
// the write waits in memory and the frame loop retries it.
constexpr int WRITE_BUSY_TIMEOUT_MS = 4;
// A purchase is the player's own act and must be checked against the file: it may wait a moment
// for another copy's lock.
constexpr int PURCHASE_BUSY_TIMEOUT_MS = 500;
// At the end of the run, what still waits gets a longer chance to land.
constexpr int CLOSE_BUSY_TIMEOUT_MS = 3000;

// Files SQLite keeps beside the store; moved aside with it so a fresh store never replays them.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-wal", "-shm", "-journal"};

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What opening found the file to be.
enum class Verdict {
    Ready,    // this game's store, sound, open
    Damaged,  // this game's store, damaged: to be moved aside for a fresh one
    Unusable, // anything else (not ours, unreadable, a transient error): left exactly as it is
};

// The outcome of opening the file: a ready connection with its statements and loaded values,
// or the reason it could not be used.
struct OpenedFile {
    // Declared first so it is closed after the statements are finalised.
    Connection db;
    Statement insert;
    Statement selectOne;
    Statement deleteAll;
    Statement begin;
    Statement commit;
    Statement rollback;
    std::unique_ptr<SettingsStore> values = MakeMemorySettingsStore();
    Verdict verdict = Verdict::Unusable;
    std::string problem;
    // Known to be this game's store: by its mark, or by its table read through SQLite.
    bool provenOurs = false;
};

std::string Quoted(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// SQLite treats a null pointer as NULL, so an empty text must still point somewhere.
const char* TextPointer(std::string_view text) {
    return text.empty() ? "" : text.data();
}

// Errors after which the same write may well succeed later: another program's lock, a full
// disk, a passing I/O fault.
bool IsRetryable(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_READONLY:
        return true;
    default:
        return false;
    }
}

bool IsLock(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

std::string ErrorText(sqlite3* db, int code) {
    return db != nullptr && sqlite3_extended_errcode(db) == code ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// The file's header bytes (fewer when the file is shorter). Empty when unreadable.
std::string ReadHead(const fs::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {};
    }
    std::string bytes(HEADER_BYTES, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    close(fd);
    bytes.resize(filled);
    return bytes;
}

bool IsSqliteHeader(std::string_view head) {
    constexpr std::string_view MAGIC{"SQLite format 3\0", 16};
    return head.substr(0, MAGIC.size()) == MAGIC;
}

// Whether the header carries this game's mark. Only the mark counts: a file that merely holds
// the text of our table (a dump of the store, notes, another program's data) is not ours.
bool CarriesStoreMark(std::string_view head) {
    if (head.size() < APPLICATION_ID_OFFSET + 4) {
        return false;
    }
    uint32_t id = 0;
    for (size_t i = 0; i < 4; ++i) {
        id = id << 8 | static_cast<unsigned char>(head[APPLICATION_ID_OFFSET + i]);
    }
    return id == STORE_APPLICATION_ID;
}

// A failed read while telling what the file is: only a file proven ours (its mark, or our table
// read through SQLite) counts as our damaged store; every other failure leaves the file alone.
void Fail(OpenedFile& opened, int code, std::string_view what, const fs::path& file) {
    const std::string detail = ErrorText(opened.db.get(), code);
    const int primary = code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        if (opened.provenOurs || CarriesStoreMark(ReadHead(file))) {
            opened.verdict = Verdict::Damaged;
            opened.problem = std::string(what) + ": " + detail;
        } else {
            opened.verdict = Verdict::Unusable;
            opened.problem =
                primary == SQLITE_NOTADB
                    ? "it is not a SQLite database, so not a settings store of this game"
                    : "it is a damaged SQLite database with no sign of being a settings store of "
                      "this game (" +
                          detail + ")";
        }
        return;
    }
    opened.verdict = Verdict::Unusable;
    opened.problem = std::string(what) + ": " + detail;
}

Statement Prepare(sqlite3* db, const char* sql, int& code) {
    sqlite3_stmt* raw = nullptr;
    code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return Statement(raw);
}

// Runs a statement that yields at most one row and returns that row's first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    int code = SQLITE_OK;
    const Statement statement = Prepare(db, sql, code);
    if (code != SQLITE_OK) {
        return code;
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        result.assign(text != nullptr ? reinterpret_cast<const char*>(text) : "",
                      static_cast<size_t>(sqlite3_column_bytes(statement.get(), 0)));
        return SQLITE_OK;
    }
    result.clear();
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Creates the table in a new file. Two copies of the game starting at once may both get here:
// the second waits for the first's transaction and then finds the table there.
bool CreateTable(OpenedFile& opened, const fs::path& file) {
    sqlite3* db = opened.db.get();
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_exec(db, SET_APPLICATION_ID_SQL, nullptr, nullptr, nullptr);
        }
        if (code == SQLITE_OK) {
            code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    if (code != SQLITE_OK) {
        const int failed = code;
        Fail(opened, failed, "cannot create the settings table", file);
        if (sqlite3_get_autocommit(db) == 0) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return false;
    }
    return true;
}

// Whether the file holds this game's table. A SQLite file without it belongs to someone else.
bool CheckSchema(OpenedFile& opened, const fs::path& file) {
    sqlite3* db = opened.db.get();
    int code = SQLITE_OK;
    Statement columns = Prepare(db, "PRAGMA table_info(settings)", code);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read its table list", file);
        return false;
    }
    std::string layout;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(columns.get(), 1);
        layout += name != nullptr ? reinterpret_cast<const char*>(name) : "";
        layout += sqlite3_column_int(columns.get(), 5) != 0 ? "* " : " ";
    }
    if (code != SQLITE_DONE) {
        Fail(opened, code, "cannot read its table list", file);
        return false;
    }
    if (layout != "key* type intValue textValue ") {
        opened.verdict = Verdict::Unusable;
        opened.problem = layout.empty()
                             ? "it is a SQLite database of another program, not a settings store of "
                               "this game: it holds no settings table"
                             : "it is a SQLite database of another program, not a settings store of "
                               "this game: its settings table has other columns (" +
                                   layout + ")";
        return false;
    }
    return true;
}

// Reads every row into memory. A row that no set could have written is skipped, not fatal, so a
// single odd row does not cost the player the rest of their progress.
bool LoadValues(OpenedFile& opened, Log& log, const fs::path& file) {
    int code = SQLITE_OK;
    const Statement rows = Prepare(opened.db.get(), LOAD_SQL, code);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read the settings", file);
        return false;
    }
    sqlite3_stmt* row = rows.get();
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(row, 0);
        const std::string key(keyText != nullptr ? reinterpret_cast<const char*>(keyText) : "",
                              static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        const int type = sqlite3_column_int(row, 1);
        if (type == TYPE_INTEGER && sqlite3_column_type(row, 2) == SQLITE_INTEGER &&
            sqlite3_column_int64(row, 2) >= INT32_MIN && sqlite3_column_int64(row, 2) <= INT32_MAX) {
            opened.values->SetInt(key, static_cast<int32_t>(sqlite3_column_int64(row, 2)));
        } else if (type == TYPE_TEXT && sqlite3_column_type(row, 3) == SQLITE_TEXT) {
            const unsigned char* text = sqlite3_column_text(row, 3);
            opened.values->SetString(key,
                                     std::string_view(reinterpret_cast<const char*>(text),
                                                      static_cast<size_t>(sqlite3_column_bytes(row, 3))));
        } else {
            log.Warning("settings store " + Quoted(file) + ": skipped key \"" + key +
                        "\", its stored value is neither an integer nor a text");
        }
    }
    if (code != SQLITE_DONE) {
        Fail(opened, code, "cannot read the settings", file);
        return false;
    }
    return true;
}

// Switching the journal needs the file to itself for a moment, and SQLite does not wait for that
// through the busy handler: a second copy of the game reading the store at the same time makes
// it fail at once. So it is tried again for as long as opening may wait.
int SwitchToWriteAheadJournal(sqlite3* db, std::string& mode) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(OPEN_BUSY_TIMEOUT_MS);
    for (;;) {
        const int code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
        if (!IsLock(code) || std::chrono::steady_clock::now() >= until) {
            return code;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The file as a URI that asks SQLite to read it as it stands, touching nothing beside it.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* HEX = "0123456789abcdef";
            uri += '%';
            uri += HEX[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += HEX[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// SQLite's check of every page of the file: SQLITE_OK with `faults` empty when it is sound, or
// the faults it found, one after another on a line short enough for the log.
int CheckIntegrity(sqlite3* db, std::string& faults) {
    const int code = QueryText(db, "PRAGMA quick_check", faults);
    if (code != SQLITE_OK || faults == "ok") {
        faults.clear();
        return code;
    }
    for (char& c : faults) {
        c = c == '\n' ? ';' : c;
    }
    faults = "it failed its integrity check: " + faults.substr(0, 200);
    return SQLITE_OK;
}

// Whether SQLite, reading the file as it stands (nothing made beside it, nothing rolled back),
// finds this game's table in it.
bool HoldsOurTable(const fs::path& file) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(ImmutableUri(file).c_str(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    OpenedFile probe;
    probe.db.reset(raw);
    if (code != SQLITE_OK) {
        return false;
    }
    return CheckSchema(probe, file);
}

// Opens the file and tells what it is. Nothing is written to it, and its journal mode is left
// alone, until it is known to be this game's store (or a new, empty file). A read-only open
// only reads the values.
OpenedFile OpenFile(const fs::path& file, bool readOnly, Log& log) {
    OpenedFile opened;
    // A clean close folds the journal back into the file and deletes it: one left beside the
    // store means the game was killed (or another copy has it open), and only then is the whole
    // file checked before it is used. After a clean close, reading every row finds what damage
    // there is to the table, and the check then names it.
    const bool closedCleanly = !Exists(WithSuffix(file, "-wal")) && !Exists(WithSuffix(file, "-journal"));
    sqlite3* raw = nullptr;
    int code = SQLITE_OK;
    if (readOnly) {
        // Read as an unchanging file: no journal or shared-memory file is made beside it.
        code = sqlite3_open_v2(ImmutableUri(file).c_str(), &raw,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    opened.db.reset(raw);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot open it", file);
        return opened;
    }
    sqlite3* const db = opened.db.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, OPEN_BUSY_TIMEOUT_MS);
    // Until the file proves sound, closing must leave it and its journal as found: the usual
    // checkpoint on close would write into a file that may not be ours, or delete a journal that
    // may hold the player's latest sets.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file: where a non-database shows. No pages at all is a new file.
    std::string pages;
    code = QueryText(db, "PRAGMA page_count", pages);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read it", file);
        return opened;
    }
    if (pages == "0") {
        if (readOnly) {
            opened.verdict = Verdict::Ready;
            return opened;
        }
        if (!CreateTable(opened, file)) {
            return opened;
        }
    }
    if (!CheckSchema(opened, file)) {
        return opened;
    }
    opened.provenOurs = true;
    std::string faults;
    if (!closedCleanly) {
        code = CheckIntegrity(db, faults);
        if (code != SQLITE_OK) {
            Fail(opened, code, "cannot check it", file);
            return opened;
        }
        if (!faults.empty()) {
            opened.verdict = Verdict::Damaged;
            opened.problem = faults;
            return opened;
        }
    }
    // Every row is read before anything is written, so a damaged file is moved aside as found.
    if (!LoadValues(opened, log, file)) {
        // Damage the read ran into: the check names all of it, when it can.
        if (closedCleanly && opened.verdict == Verdict::Damaged && CheckIntegrity(db, faults) == SQLITE_OK &&
            !faults.empty()) {
            opened.problem = faults;
        }
        return opened;
    }
    if (!readOnly) {
        // Known to be ours now: the write-ahead journal may be switched on.
        std::string mode;
        code = SwitchToWriteAheadJournal(db, mode);
        if (code != SQLITE_OK) {
            Fail(opened, code, "cannot start its write-ahead journal", file);
            return opened;
        }
        if (mode != "wal") {
            log.Warning("settings store " + Quoted(file) + ": write-ahead journal unavailable, using \"" +
                        mode + "\"");
        }
        code = sqlite3_exec(db, SYNCHRONOUS_SQL, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            Fail(opened, code, "cannot set its sync mode", file);
            return opened;
        }
        // A store made before the mark gets it now, so it is known by it from here on.
        std::string id;
        code = QueryText(db, "PRAGMA application_id", id);
        if (code == SQLITE_OK && id != std::to_string(STORE_APPLICATION_ID)) {
            code = sqlite3_exec(db, SET_APPLICATION_ID_SQL, nullptr, nullptr, nullptr);
        }
        if (code != SQLITE_OK) {
            Fail(opened, code, "cannot mark it as this game's store", file);
            return opened;
        }
    }
    if (!readOnly) {
        for (auto [statement, sql] :
             {std::pair{&opened.insert, INSERT_SQL}, std::pair{&opened.selectOne, SELECT_ONE_SQL},
              std::pair{&opened.deleteAll, DELETE_ALL_SQL}, std::pair{&opened.begin, "BEGIN IMMEDIATE"},
              std::pair{&opened.commit, "COMMIT"}, std::pair{&opened.rollback, "ROLLBACK"}}) {
            *statement = Prepare(db, sql, code);
            if (code != SQLITE_OK) {
                Fail(opened, code, "cannot prepare its statements", file);
                return opened;
            }
        }
        sqlite3_busy_timeout(db, WRITE_BUSY_TIMEOUT_MS);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    opened.verdict = Verdict::Ready;
    return opened;
}

// Renames the store and its companion files to "<file>.damaged-<local time>", keeping them for
// anyone who wants to look at what went wrong. Returns the new name, or nothing with the reason.
std::optional<fs::path> MoveAside(const fs::path& file, std::string& problem) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);

    fs::path aside;
    for (int attempt = 1;; ++attempt) {
        aside = WithSuffix(file, std::string(".damaged-") + stamp.data() +
                                     (attempt > 1 ? "-" + std::to_string(attempt) : std::string()));
        if (!Exists(aside)) {
            break;
        }
        if (attempt == 1000) {
            problem = "no free name to move it aside to";
            return std::nullopt;
        }
    }

    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        problem = "cannot rename it to " + Quoted(aside) + ": " + error.message();
        return std::nullopt;
    }
    for (const char* suffix : COMPANION_SUFFIXES) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!Exists(companion)) {
            continue;
        }
        fs::rename(companion, WithSuffix(aside, suffix), error);
        if (error) {
            // A leftover journal would be replayed into the fresh store, so it must go either way.
            fs::remove(companion, error);
            if (error) {
                problem = "cannot move " + Quoted(companion) + " out of the way: " + error.message();
                return std::nullopt;
            }
        }
    }
    return aside;
}

// What is at the store's path before SQLite is let near it.
struct PathCheck {
    bool exists = false;
    // Set when the path must not be opened at all.
    std::string problem;
    // Set when the file may be read but not written.
    std::string readOnly;
};

PathCheck CheckPath(const fs::path& file) {
    PathCheck result;
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            result.problem = std::string("cannot look at it (") + std::strerror(errno) + ")";
            return result;
        }
        struct stat link {};
        if (lstat(file.c_str(), &link) != 0) {
            return result;
        }
        if (S_ISLNK(link.st_mode)) {
            result.exists = true;
            result.problem = "it is a symbolic link to nothing";
            return result;
        }
        // Made a moment ago, by a second copy of the game starting at the same time.
        if (stat(file.c_str(), &status) != 0) {
            result.problem = std::string("cannot look at it (") + std::strerror(errno) + ")";
            return result;
        }
    }
    result.exists = true;
    if (!S_ISREG(status.st_mode)) {
        result.problem = "it is " + DescribeFileKind(status.st_mode) + ", not a store file";
        return result;
    }
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.problem = std::string("it cannot be read (") + std::strerror(errno) + ")";
        return result;
    }
    close(fd);
    // Nothing but our own store is opened for writing: SQLite would make journal files beside
    // any database it writes, or roll back another program's journal. A file without our mark is
    // ours only when SQLite, reading it as it stands, finds our table in it (a store made before
    // the mark).
    if (status.st_size > 0) {
        const std::string head = ReadHead(file);
        if (!CarriesStoreMark(head)) {
            if (!IsSqliteHeader(head)) {
                result.problem = "it is not a SQLite database, so not a settings store of this game";
                return result;
            }
            if (!HoldsOurTable(file)) {
                result.problem = "it is a SQLite database of another program, not a settings store of this game";
                return result;
            }
        }
    }
    if (access(file.c_str(), W_OK) != 0) {
        result.readOnly = std::string("it cannot be written (") + std::strerror(errno) + ")";
        return result;
    }
    // The journal files are made beside the store.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        result.readOnly =
            "its folder " + Quoted(folder) + " cannot be written (" + std::strerror(errno) + ")";
    }
    return result;
}

// Set: the value; Add: a saturating delta on the stored value; Raise: the stored value or the
// given one, whichever is larger.
enum class WriteKind { Set, Add, Raise, DeleteAll };

// One write the game asked for: `Write` points at the caller's texts for the moment it is
// stored; a `PendingWrite` owns them while it waits, kept in the order the game made it.
template <class Texts> struct BasicWrite {
    WriteKind kind = WriteKind::Set;
    Texts key;
    SettingType type = SettingType::Integer;
    int32_t integer = 0; // the value set, or the delta added
    int32_t absentValue = 0;
    Texts text;
};
using Write = BasicWrite<std::string_view>;
using PendingWrite = BasicWrite<std::string>;

Write View(const PendingWrite& write) {
    return {write.kind, write.key, write.type, write.integer, write.absentValue, write.text};
}

PendingWrite Own(const Write& write) {
    return {write.kind,    std::string(write.key), write.type,
            write.integer, write.absentValue,      std::string(write.text)};
}

class SqliteSettingsStore final : public SettingsStore {
public:
    SqliteSettingsStore(fs::path file, OpenedFile opened, Log& log, fs::path movedAsideTo = {})
        : m_file(std::move(file)), m_opened(std::move(opened)), m_log(log), m_movedAsideTo(std::move(movedAsideTo)) {}

    ~SqliteSettingsStore() override {
        if (m_pending.empty()) {
            return;
        }
        sqlite3_busy_timeout(m_opened.db.get(), CLOSE_BUSY_TIMEOUT_MS);
        if (!Flush()) {
            std::string keys;
            for (const PendingWrite& write : m_pending) {
                keys += keys.empty() ? "" : ", ";
                keys += write.kind == WriteKind::DeleteAll ? "(delete all)" : "\"" + write.key + "\"";
            }
            m_log.Error("settings store " + Quoted(m_file) + ": " + std::to_string(m_pending.size()) +
                        " changes could not be saved before the game ended (" + m_lastProblem + "): " + keys);
        }
    }

    int32_t GetInt(std::string_view key) const override { return m_opened.values->GetInt(key); }
    std::string GetString(std::string_view key) const override { return m_opened.values->GetString(key); }
    bool HasKey(std::string_view key) const override { return m_opened.values->HasKey(key); }
    void VisitTexts(std::string_view prefix, const TextVisitor& visit) const override {
        m_opened.values->VisitTexts(prefix, visit);
    }
    std::vector<SettingEntry> Entries() const override { return m_opened.values->Entries(); }
    bool IsPersistent() const override { return true; }
    size_t PendingWrites() const override { return m_pending.size(); }
    size_t LostWrites() const override { return m_lost; }
    std::string MovedAsideTo() const override { return m_movedAsideTo.string(); }

    bool FlushBeforeExit() override {
        if (m_pending.empty()) {
            return true;
        }
        sqlite3_busy_timeout(m_opened.db.get(), CLOSE_BUSY_TIMEOUT_MS);
        const bool landed = Flush();
        sqlite3_busy_timeout(m_opened.db.get(), WRITE_BUSY_TIMEOUT_MS);
        return landed;
    }

    void SetInt(std::string_view key, int32_t value) override {
        m_opened.values->SetInt(key, value);
        Store(Write{WriteKind::Set, key, SettingType::Integer, value, 0, {}});
    }

    void SetString(std::string_view key, std::string_view value) override {
        m_opened.values->SetString(key, value);
        if (value.size() > INT_MAX) {
            m_log.Error("settings store " + Quoted(m_file) + ": could not save key \"" + std::string(key) +
                        "\": the text is too long");
            return;
        }
        Store(Write{WriteKind::Set, key, SettingType::Text, 0, 0, value});
    }

    void DeleteAll() override {
        m_opened.values->DeleteAll();
        // Nothing that waits or was refused matters any more: the delete wipes it.
        m_pending.clear();
        m_lost = 0;
        Store(Write{WriteKind::DeleteAll, {}, SettingType::Integer, 0, 0, {}});
    }

    // Reads the balance in the file inside the write's transaction, so two copies of the game
    // charging at once both count.
    int32_t AddIntSaturated(std::string_view key, int32_t delta, int32_t absentValue) override {
        return ApplyToStored(Write{WriteKind::Add, key, SettingType::Integer, delta, absentValue, {}},
                             SaturatingAdd(HasKey(key) ? GetInt(key) : absentValue, delta));
    }

    void RetryPendingWrites() override {
        if (!m_pending.empty()) {
            Flush();
        }
    }

    // Reads both values from the file and writes both in one transaction, so two copies of the
    // game buying at once never both spend the same coins or pay twice for one level. Writes that
    // wait go first; when the file stays locked or full, nothing is bought.
    Purchase Buy(std::string_view balanceKey, int32_t price, int32_t absentBalance, std::string_view counterKey,
                 int32_t raise, int32_t absentCounter) override {
        Purchase result;
        sqlite3_busy_timeout(m_opened.db.get(), PURCHASE_BUSY_TIMEOUT_MS);
        if (!m_pending.empty()) {
            Flush();
        }
        bool hadBalance = false;
        bool hadCounter = false;
        const int code = !m_pending.empty() ? SQLITE_BUSY : InTransaction([&] {
            int read = ReadStoredInt(balanceKey, absentBalance, result.balance, hadBalance);
            if (read == SQLITE_OK && !counterKey.empty()) {
                read = ReadStoredInt(counterKey, absentCounter, result.counter, hadCounter);
            }
            if (read != SQLITE_OK || result.balance < price) {
                return read;
            }
            result.bought = true;
            int32_t unused = 0;
            if (price != 0) {
                result.balance = SaturatingAdd(result.balance, -price);
                read = Apply(Write{WriteKind::Set, balanceKey, SettingType::Integer, result.balance, 0, {}}, unused);
            }
            if (read == SQLITE_OK && !counterKey.empty()) {
                result.counter = SaturatingAdd(result.counter, raise);
                read = Apply(Write{WriteKind::Set, counterKey, SettingType::Integer, result.counter, 0, {}}, unused);
            }
            return read;
        });
        sqlite3_busy_timeout(m_opened.db.get(), WRITE_BUSY_TIMEOUT_MS);
        if (code != SQLITE_OK) {
            m_lastProblem = ErrorText(m_opened.db.get(), code);
            m_log.Warning("settings store " + Quoted(m_file) + ": a purchase on key \"" + std::string(balanceKey) +
                          "\" was not made: the stored balance cannot be read now (" + m_lastProblem + ")");
            Purchase refused;
            refused.unavailable = true;
            refused.balance = HasKey(balanceKey) ? GetInt(balanceKey) : absentBalance;
            refused.counter = counterKey.empty() ? 0 : HasKey(counterKey) ? GetInt(counterKey) : absentCounter;
            return refused;
        }
        // This run's copy follows the file, another copy's changes included.
        if (hadBalance || (result.bought && price != 0)) {
            m_opened.values->SetInt(balanceKey, result.balance);
        }
        if (!counterKey.empty() && (hadCounter || result.bought)) {
            m_opened.values->SetInt(counterKey, result.counter);
        }
        return result;
    }

    int32_t RaiseIntTo(std::string_view key, int32_t value) override {
        return ApplyToStored(Write{WriteKind::Raise, key, SettingType::Integer, value, value, {}},
                             HasKey(key) ? std::max(GetInt(key), value) : value);
    }

private:
    // A change worked out on the value in the file, inside its transaction (an add, a raise).
    // When the file is locked or full it is counted on this run's copy (`onCopy`) and kept until
    // it lands; refused for good, it is kept for this run only.
    int32_t ApplyToStored(const Write& write, int32_t onCopy) {
        if (m_pending.empty()) {
            int32_t stored = 0;
            const int code = InTransaction([&] { return Apply(write, stored); });
            if (code == SQLITE_OK) {
                m_opened.values->SetInt(write.key, stored);
                return stored;
            }
            m_opened.values->SetInt(write.key, onCopy);
            if (!IsRetryable(code)) {
                ReportLost(write, code);
                return onCopy;
            }
            ReportWaiting(write, code);
            Queue(Own(write));
            return onCopy;
        }
        // Behind writes that wait: queued after them, then all are tried again together.
        m_opened.values->SetInt(write.key, onCopy);
        Queue(Own(write));
        Flush();
        return GetInt(write.key);
    }

    // Stores one write now, or keeps it (in order) for the frame loop when the file is locked or
    // full. Writes queue behind earlier ones that still wait, so the file sees them in order.
    void Store(const Write& write) {
        if (m_pending.empty()) {
            int32_t unused = 0;
            const int code = Apply(write, unused);
            if (code == SQLITE_OK) {
                return;
            }
            if (!IsRetryable(code)) {
                ReportLost(write, code);
                return;
            }
            ReportWaiting(write, code);
            Queue(Own(write));
            return;
        }
        Queue(Own(write));
        Flush();
    }

    void Queue(PendingWrite write) {
        if (write.kind == WriteKind::Set) {
            // A later set replaces whatever waited for the same key.
            std::erase_if(m_pending, [&](const PendingWrite& earlier) {
                return earlier.kind != WriteKind::DeleteAll && earlier.key == write.key;
            });
        }
        m_pending.push_back(std::move(write));
    }

    // Runs `body` between BEGIN IMMEDIATE and COMMIT; any failure rolls it back.
    template <typename Body> int InTransaction(Body body) {
        int code = Step(m_opened.begin.get());
        if (code == SQLITE_OK) {
            code = body();
        }
        if (code == SQLITE_OK) {
            code = Step(m_opened.commit.get());
        }
        if (code != SQLITE_OK && sqlite3_get_autocommit(m_opened.db.get()) == 0) {
            Step(m_opened.rollback.get());
        }
        return code;
    }

    // Lands everything that waits in one transaction. A write SQLite rejects for good (not a
    // lock or a full disk) is reported and dropped so it cannot hold back the rest.
    bool Flush() {
        std::vector<std::pair<std::string, int32_t>> added;
        std::vector<size_t> rejected;
        const int code = InTransaction([&] {
            for (size_t i = 0; i < m_pending.size(); ++i) {
                int32_t stored = 0;
                const int applied = Apply(View(m_pending[i]), stored);
                if (applied == SQLITE_OK) {
                    if (m_pending[i].kind == WriteKind::Add || m_pending[i].kind == WriteKind::Raise) {
                        added.emplace_back(m_pending[i].key, stored);
                    }
                } else if (IsRetryable(applied)) {
                    return applied;
                } else {
                    ReportLost(View(m_pending[i]), applied);
                    rejected.push_back(i);
                }
            }
            return SQLITE_OK;
        });
        if (code != SQLITE_OK) {
            m_lastProblem = ErrorText(m_opened.db.get(), code);
            return false;
        }
        for (const auto& [key, value] : added) {
            m_opened.values->SetInt(key, value);
        }
        const size_t landed = m_pending.size() - rejected.size();
        m_pending.clear();
        if (landed > 0) {
            m_log.Info("settings store " + Quoted(m_file) + ": saved " + std::to_string(landed) +
                       " changes that were waiting");
        }
        return true;
    }

    // One write against the file, inside or outside a transaction. An add reads the stored value
    // first and hands back the sum it stored.
    int Apply(const Write& write, int32_t& stored) {
        if (write.kind == WriteKind::DeleteAll) {
            return Step(m_opened.deleteAll.get());
        }
        int32_t value = write.integer;
        if (write.kind == WriteKind::Add || write.kind == WriteKind::Raise) {
            int32_t now = 0;
            bool present = false;
            const int code = ReadStoredInt(write.key, write.absentValue, now, present);
            if (code != SQLITE_OK) {
                return code;
            }
            value = write.kind == WriteKind::Add ? SaturatingAdd(now, write.integer)
                                                 : (present ? std::max(now, write.integer) : write.integer);
            stored = value;
        }
        sqlite3_stmt* insert = m_opened.insert.get();
        BindText(insert, 1, write.key);
        if (write.type == SettingType::Integer) {
            sqlite3_bind_int(insert, 2, TYPE_INTEGER);
            sqlite3_bind_int(insert, 3, value);
            sqlite3_bind_null(insert, 4);
        } else {
            sqlite3_bind_int(insert, 2, TYPE_TEXT);
            sqlite3_bind_null(insert, 3);
            BindText(insert, 4, write.text);
        }
        return Step(insert);
    }

    // The integer stored in the file under `key` now (`absent` when there is none). A text (or an
    // odd value) under the key reads as 0, as it does from memory.
    int ReadStoredInt(std::string_view key, int32_t absent, int32_t& value, bool& present) {
        value = absent;
        present = false;
        sqlite3_stmt* select = m_opened.selectOne.get();
        BindText(select, 1, key);
        const int code = sqlite3_step(select);
        if (code == SQLITE_ROW) {
            present = true;
            const bool isInteger = sqlite3_column_int(select, 0) == TYPE_INTEGER &&
                                   sqlite3_column_type(select, 1) == SQLITE_INTEGER;
            const sqlite3_int64 read = sqlite3_column_int64(select, 1);
            value = isInteger && read >= INT32_MIN && read <= INT32_MAX ? static_cast<int32_t>(read) : 0;
        }
        sqlite3_reset(select);
        sqlite3_clear_bindings(select);
        return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
    }

    // Static binding: the text outlives the step and SQLite copies it into the page.
    static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
        sqlite3_bind_text(statement, index, TextPointer(text), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    // Steps a statement that yields no row; SQLITE_OK when it ran to the end.
    static int Step(sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    static std::string Describe(const Write& write) {
        return write.kind == WriteKind::DeleteAll ? "the deletion of every setting"
                                                  : "key \"" + std::string(write.key) + "\"";
    }

    // Once per spell of waiting: a lock is a warning, a full disk or an I/O fault an error.
    void ReportWaiting(const Write& write, int code) {
        m_lastProblem = ErrorText(m_opened.db.get(), code);
        const std::string text = "settings store " + Quoted(m_file) + ": could not save " + Describe(write) +
                                 " yet (" + m_lastProblem +
                                 "); it is kept and saved as soon as the file can be written";
        if (IsLock(code)) {
            m_log.Warning(text);
        } else {
            m_log.Error(text);
        }
    }

    void ReportLost(const Write& write, int code) {
        ++m_lost;
        if ((code & 0xff) == SQLITE_CORRUPT) {
            // The journal stays beside the file at the close, so the next start checks it whole.
            sqlite3_db_config(m_opened.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        m_log.Error("settings store " + Quoted(m_file) + ": could not save " + Describe(write) + ": " +
                    ErrorText(m_opened.db.get(), code) + "; it is kept for this run only");
    }

    fs::path m_file;
    OpenedFile m_opened;
    Log& m_log;
    std::vector<PendingWrite> m_pending;
    std::string m_lastProblem;
    size_t m_lost = 0;
    fs::path m_movedAsideTo;
};

} // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const fs::path& file, Log& log) {
    const auto inMemory = [&](const std::string& why, bool leftAlone,
                              const std::vector<SettingEntry>& readFromFile = {}) {
        log.Error("settings store " + Quoted(file) + ": " + why + (leftAlone ? "; it is left as it is" : "") +
                  (readFromFile.empty() ? "" : "; the progress in it is shown") +
                  ", and progress is kept in memory only this time: it will not survive a restart");
        return MakeFallbackSettingsStore(why, readFromFile);
    };

    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            return inMemory("cannot create its folder " + Quoted(file.parent_path()) + ": " + error.message(),
                            false);
        }
    }

    const PathCheck path = CheckPath(file);
    if (!path.problem.empty()) {
        return inMemory(path.problem, path.exists);
    }
    const bool readOnly = !path.readOnly.empty();

    std::string problem;
    {
        OpenedFile opened = OpenFile(file, readOnly, log);
        if (opened.verdict == Verdict::Ready) {
            if (readOnly) {
                return inMemory(path.readOnly, true, opened.values->Entries());
            }
            return std::make_unique<SqliteSettingsStore>(file, std::move(opened), log);
        }
        if (opened.verdict == Verdict::Unusable) {
            return inMemory(readOnly ? path.readOnly + ", and " + opened.problem : opened.problem,
                            Exists(file));
        }
        problem = opened.problem;
        // Leaving scope closes the connection before the file is renamed.
    }

    std::string moveProblem;
    const std::optional<fs::path> aside = MoveAside(file, moveProblem);
    if (!aside) {
        return inMemory("it is damaged (" + problem + "), and " + moveProblem, true);
    }
    log.Warning("settings store " + Quoted(file) + " is damaged (" + problem + "); moved it aside to " +
                Quoted(*aside) + " and started a fresh store");

    OpenedFile fresh = OpenFile(file, false, log);
    if (fresh.verdict != Verdict::Ready) {
        return inMemory("a fresh store cannot be started: " + fresh.problem, false);
    }
    return std::make_unique<SqliteSettingsStore>(file, std::move(fresh), log, *aside);
}

} // namespace platform
