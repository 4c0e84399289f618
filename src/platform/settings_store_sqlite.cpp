// The settings store kept in one SQLite file: every set is committed before it returns, reads come from
// memory.
#include "platform/log.h"
#include "platform/settings_store.h"

#include <sqlite3.h>

#include <array>
#include <climits>
#include <ctime>
#include <optional>
#include <system_error>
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
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "intValue INTEGER, textValue TEXT) WITHOUT ROWID";
constexpr const char* INSERT_SQL =
    "INSERT OR REPLACE INTO settings(key, type, intValue, textValue) VALUES(?1, ?2, ?3, ?4)";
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

// The game is the file's only user; a short wait covers a second instance or a tool reading it
// without stalling a frame for long.
constexpr int BUSY_TIMEOUT_MS = 250;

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

// The outcome of opening the file: a ready connection with its statements and loaded values,
// or the reason it could not be used.
struct OpenedFile {
    // Declared first so it is closed after the statements are finalised.
    Connection db;
    Statement insert;
    Statement deleteAll;
    std::unique_ptr<SettingsStore> values = MakeMemorySettingsStore();
    std::string problem;
    // Busy, locked, out of memory or disk full: nothing is wrong with the file itself.
    bool transient = false;

    bool Ok() const { return problem.empty(); }
};

std::string Quoted(const fs::path& file) {
    return "\"" + file.string() + "\"";
}

// SQLite treats a null pointer as NULL, so an empty text must still point somewhere.
const char* TextPointer(std::string_view text) {
    return text.empty() ? "" : text.data();
}

bool IsTransient(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM ||
           primary == SQLITE_FULL;
}

void Fail(OpenedFile& opened, int code, std::string_view what) {
    opened.problem = std::string(what) + ": " +
                     (opened.db != nullptr ? sqlite3_errmsg(opened.db.get()) : sqlite3_errstr(code));
    opened.transient = IsTransient(code);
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

// A brand-new file gets the table; anything else must hold exactly our table.
bool CheckSchema(OpenedFile& opened) {
    sqlite3* db = opened.db.get();
    std::string objects;
    int code = QueryText(db, "SELECT count(*) FROM sqlite_master", objects);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read the table list");
        return false;
    }
    if (objects == "0") {
        code = sqlite3_exec(db, CREATE_TABLE_SQL, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            Fail(opened, code, "cannot create the settings table");
            return false;
        }
        return true;
    }

    Statement columns = Prepare(db, "PRAGMA table_info(settings)", code);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read the settings table's layout");
        return false;
    }
    std::string layout;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(columns.get(), 1);
        layout += name != nullptr ? reinterpret_cast<const char*>(name) : "";
        layout += sqlite3_column_int(columns.get(), 5) != 0 ? "* " : " ";
    }
    if (code != SQLITE_DONE) {
        Fail(opened, code, "cannot read the settings table's layout");
        return false;
    }
    if (layout != "key* type intValue textValue ") {
        opened.problem = layout.empty() ? "it holds no settings table"
                                        : "the settings table has the wrong columns (" + layout + ")";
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
        Fail(opened, code, "cannot read the settings");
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
        Fail(opened, code, "cannot read the settings");
        return false;
    }
    return true;
}

OpenedFile OpenFile(const fs::path& file, Log& log) {
    OpenedFile opened;
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &raw,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    opened.db.reset(raw);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot open it");
        return opened;
    }
    sqlite3* const db = opened.db.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Until the file proves sound, closing must leave it and its journal as found: the usual
    // checkpoint on close would delete a journal that may hold the player's latest sets.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first statement is the first read of the file, so this is where a non-database shows.
    std::string mode;
    code = QueryText(db, "PRAGMA journal_mode=WAL", mode);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot read it");
        return opened;
    }
    if (mode != "wal") {
        log.Warning("settings store " + Quoted(file) + ": write-ahead journal unavailable, using \"" + mode +
                    "\"");
    }
    code = sqlite3_exec(db, SYNCHRONOUS_SQL, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot set its sync mode");
        return opened;
    }
    std::string check;
    code = QueryText(db, "PRAGMA quick_check", check);
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot check it");
        return opened;
    }
    if (check != "ok") {
        // The check lists every fault it finds, one a line; the first few keep the log line short.
        for (char& c : check) {
            c = c == '\n' ? ';' : c;
        }
        opened.problem = "it failed its integrity check: " + check.substr(0, 200);
        return opened;
    }
    if (!CheckSchema(opened) || !LoadValues(opened, log, file)) {
        return opened;
    }
    opened.insert = Prepare(db, INSERT_SQL, code);
    if (code == SQLITE_OK) {
        opened.deleteAll = Prepare(db, DELETE_ALL_SQL, code);
    }
    if (code != SQLITE_OK) {
        Fail(opened, code, "cannot prepare its statements");
        return opened;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return opened;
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

class SqliteSettingsStore final : public SettingsStore {
public:
    SqliteSettingsStore(fs::path file, OpenedFile opened, Log& log)
        : m_file(std::move(file)), m_opened(std::move(opened)), m_log(log) {}

    int32_t GetInt(std::string_view key) const override { return m_opened.values->GetInt(key); }
    std::string GetString(std::string_view key) const override { return m_opened.values->GetString(key); }
    bool HasKey(std::string_view key) const override { return m_opened.values->HasKey(key); }
    std::vector<SettingEntry> Entries() const override { return m_opened.values->Entries(); }

    void SetInt(std::string_view key, int32_t value) override {
        m_opened.values->SetInt(key, value);
        sqlite3_stmt* insert = m_opened.insert.get();
        if (!BindKey(key)) {
            return;
        }
        sqlite3_bind_int(insert, 2, TYPE_INTEGER);
        sqlite3_bind_int(insert, 3, value);
        sqlite3_bind_null(insert, 4);
        Commit(insert, key);
    }

    void SetString(std::string_view key, std::string_view value) override {
        m_opened.values->SetString(key, value);
        sqlite3_stmt* insert = m_opened.insert.get();
        if (!BindKey(key)) {
            return;
        }
        if (value.size() > INT_MAX) {
            m_log.Error("settings store " + Quoted(m_file) + ": could not save key \"" + std::string(key) +
                        "\": the text is too long");
            return;
        }
        sqlite3_bind_int(insert, 2, TYPE_TEXT);
        sqlite3_bind_null(insert, 3);
        // Static binding: the text outlives the step below and SQLite copies it into the page.
        sqlite3_bind_text(insert, 4, TextPointer(value), static_cast<int>(value.size()), SQLITE_STATIC);
        Commit(insert, key);
    }

    void DeleteAll() override {
        m_opened.values->DeleteAll();
        sqlite3_stmt* deleteAll = m_opened.deleteAll.get();
        const int code = sqlite3_step(deleteAll);
        if (code != SQLITE_DONE) {
            m_log.Error("settings store " + Quoted(m_file) +
                        ": could not delete the saved settings: " + sqlite3_errmsg(m_opened.db.get()));
        }
        sqlite3_reset(deleteAll);
    }

private:
    bool BindKey(std::string_view key) {
        if (key.size() > INT_MAX) {
            m_log.Error("settings store " + Quoted(m_file) + ": could not save a key of " +
                        std::to_string(key.size()) + " bytes: too long");
            return false;
        }
        sqlite3_bind_text(m_opened.insert.get(), 1, TextPointer(key), static_cast<int>(key.size()),
                          SQLITE_STATIC);
        return true;
    }

    // Outside a transaction each step is its own commit. When it fails (disk full, I/O error)
    // the value stays in memory so the game plays on; it is only missing after a restart.
    void Commit(sqlite3_stmt* insert, std::string_view key) {
        const int code = sqlite3_step(insert);
        if (code != SQLITE_DONE) {
            m_log.Error("settings store " + Quoted(m_file) + ": could not save key \"" + std::string(key) +
                        "\": " + sqlite3_errmsg(m_opened.db.get()));
        }
        sqlite3_reset(insert);
    }

    fs::path m_file;
    OpenedFile m_opened;
    Log& m_log;
};

} // namespace

std::unique_ptr<SettingsStore> OpenSqliteSettingsStore(const fs::path& file, Log& log) {
    const auto inMemory = [&](const std::string& why) {
        log.Error("settings store " + Quoted(file) + ": " + why +
                  "; progress is kept in memory only and will not survive a restart");
        return MakeMemorySettingsStore();
    };

    std::error_code error;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            return inMemory("cannot create its folder " + Quoted(file.parent_path()) + ": " +
                            error.message());
        }
    }

    std::string problem;
    {
        OpenedFile opened = OpenFile(file, log);
        if (opened.Ok()) {
            return std::make_unique<SqliteSettingsStore>(file, std::move(opened), log);
        }
        problem = opened.problem;
        if (opened.transient || !Exists(file)) {
            return inMemory(problem);
        }
        // Leaving scope closes the connection before the file is renamed.
    }

    std::string moveProblem;
    const std::optional<fs::path> aside = MoveAside(file, moveProblem);
    if (!aside) {
        return inMemory(problem + ", and " + moveProblem);
    }
    log.Warning("settings store " + Quoted(file) + " is damaged (" + problem + "); moved it aside to " +
                Quoted(*aside) + " and started a fresh store");

    OpenedFile fresh = OpenFile(file, log);
    if (!fresh.Ok()) {
        return inMemory("a fresh store cannot be started: " + fresh.problem);
    }
    return std::make_unique<SqliteSettingsStore>(file, std::move(fresh), log);
}

} // namespace platform
